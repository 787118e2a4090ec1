#include "views/canvas/StageShadow.h"

#include <QHash>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

namespace orbisane::views::canvas {

namespace {

// A blur radius as the standard deviation of the Gaussian it stands for.
double sigmaOf(double blur) { return blur * 0.57735 + 0.5; }

std::vector<float> gaussianKernel(int radius, double sigma) {
  std::vector<float> kernel(2 * radius + 1);
  float sum = 0;
  for (int i = -radius; i <= radius; ++i)
    sum += kernel[i + radius] = std::exp(-(i * i) / (2 * sigma * sigma));
  for (float& weight : kernel) weight /= sum;
  return kernel;
}

// The coverage along one line across the blurred square: a run of 2 * pad ones in the middle of 4 * pad
// places, blurred by the kernel (places beyond the ends count as uncovered).
std::vector<double> blurredRun(int pad, const std::vector<float>& kernel) {
  const int side = 4 * pad;
  const int radius = static_cast<int>(kernel.size() / 2);
  std::vector<double> run(side, 0);
  for (int x = 0; x < side; ++x) {
    for (int k = -radius; k <= radius; ++k) {
      if (x + k >= pad && x + k < 3 * pad) run[x] += kernel[k + radius];
    }
  }
  return run;
}

}  // namespace

// The square and the Gaussian both split into a row part and a column part, so the blurred square is
// the product of one blurred run across and one down: no pass over the whole square is needed.
QImage blurredShadowSquare(int pad, double sigma, const QColor& color) {
  const int side = 4 * pad;
  const std::vector<double> run = blurredRun(pad, gaussianKernel(pad, sigma));
  QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
  // The square is its own mirror image across the diagonal (the product is the same either way round):
  // each pixel below the diagonal is worked out once and put in both places.
  auto* pixels = reinterpret_cast<QRgb*>(image.bits());
  const qsizetype stride = image.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x <= y; ++x) {
      QColor pixel = color;
      pixel.setAlphaF(color.alphaF() * std::clamp(run[x] * run[y], 0.0, 1.0));
      const QRgb premultiplied = qPremultiply(pixel.rgba());
      pixels[y * stride + x] = premultiplied;
      pixels[x * stride + y] = premultiplied;
    }
  }
  return image;
}

namespace {

const QImage& cachedSquare(int pad, double sigma, const QColor& color) {
  static QHash<QString, QImage> cache;
  const QString key = QStringLiteral("%1/%2").arg(pad).arg(color.rgba());
  auto found = cache.find(key);
  if (found == cache.end()) found = cache.insert(key, blurredShadowSquare(pad, sigma, color));
  return *found;
}

}  // namespace

void paintBoxShadow(QPainter& painter, const QRectF& box, const QColor& color, double offsetY, double blur) {
  const double sigma = sigmaOf(blur);
  const int pad = static_cast<int>(std::ceil(3 * sigma));
  const QImage& square = cachedSquare(pad, sigma, color);
  const QRectF shadow = box.translated(0, offsetY).adjusted(-pad, -pad, pad, pad);
  const double corner = 2.0 * pad;
  if (shadow.width() < 2 * corner || shadow.height() < 2 * corner) {
    painter.drawImage(shadow, square);
    return;
  }
  const double l = shadow.left(), t = shadow.top(), r = shadow.right(), b = shadow.bottom();
  const double midWidth = shadow.width() - 2 * corner;
  const double midHeight = shadow.height() - 2 * corner;
  const int c = 2 * pad;
  // Corners as they are; edges stretched from the one middle row or column, which is the same all
  // along, so no smoothing is needed. The inside lies under the box and is not drawn.
  painter.save();
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter.drawImage(QRectF(l, t, corner, corner), square, QRectF(0, 0, c, c));
  painter.drawImage(QRectF(r - corner, t, corner, corner), square, QRectF(c, 0, c, c));
  painter.drawImage(QRectF(l, b - corner, corner, corner), square, QRectF(0, c, c, c));
  painter.drawImage(QRectF(r - corner, b - corner, corner, corner), square, QRectF(c, c, c, c));
  painter.drawImage(QRectF(l + corner, t, midWidth, corner), square, QRectF(c, 0, 1, c));
  painter.drawImage(QRectF(l + corner, b - corner, midWidth, corner), square, QRectF(c, c, 1, c));
  painter.drawImage(QRectF(l, t + corner, corner, midHeight), square, QRectF(0, c, c, 1));
  painter.drawImage(QRectF(r - corner, t + corner, corner, midHeight), square, QRectF(c, c, c, 1));
  painter.restore();
}

}  // namespace orbisane::views::canvas
