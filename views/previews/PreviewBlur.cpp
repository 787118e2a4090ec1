#include "views/previews/PreviewBlur.h"

#include <QImage>
#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace orbisane::views::previews {

namespace {

// The Gaussian is approximated by three box blurs in a row (each a running sum, so the cost does not
// grow with the deviation), as wide as make up the same variance.
std::array<int, 3> boxRadiiFor(double sigma) {
  constexpr int passes = 3;
  const double ideal = std::sqrt(12 * sigma * sigma / passes + 1);
  int lower = static_cast<int>(std::floor(ideal));
  if (lower % 2 == 0) --lower;
  lower = std::max(lower, 1);
  const int upper = lower + 2;
  const double wanted =
      (12 * sigma * sigma - passes * lower * lower - 4 * passes * lower - 3 * passes) / (-4.0 * lower - 4);
  const int lowerCount = static_cast<int>(std::lround(wanted));
  std::array<int, 3> radii{};
  for (int i = 0; i < passes; ++i) radii[i] = ((i < lowerCount ? lower : upper) - 1) / 2;
  return radii;
}

// A grid of coverage values, row after row.
struct Grid {
  int width = 0;
  int height = 0;
  std::vector<float> cells;
  float* row(int y) { return cells.data() + static_cast<std::size_t>(y) * width; }
};

void boxBlurRows(Grid& grid, int radius, std::vector<float>& prefix) {
  if (radius <= 0) return;
  const float scale = 1.0f / (2 * radius + 1);
  prefix.resize(grid.width + 1);
  for (int y = 0; y < grid.height; ++y) {
    float* row = grid.row(y);
    prefix[0] = 0;
    for (int x = 0; x < grid.width; ++x) prefix[x + 1] = prefix[x] + row[x];
    if (prefix[grid.width] == 0) continue;
    for (int x = 0; x < grid.width; ++x) {
      row[x] = (prefix[std::min(grid.width, x + radius + 1)] - prefix[std::max(0, x - radius)]) * scale;
    }
  }
}

// Along the columns, walking the rows in order so that memory is read as it lies.
void boxBlurColumns(Grid& grid, int radius, std::vector<float>& prefix) {
  if (radius <= 0) return;
  const float scale = 1.0f / (2 * radius + 1);
  const int w = grid.width;
  prefix.assign(static_cast<std::size_t>(grid.height + 1) * w, 0);
  for (int y = 0; y < grid.height; ++y) {
    const float* above = prefix.data() + static_cast<std::size_t>(y) * w;
    float* next = prefix.data() + static_cast<std::size_t>(y + 1) * w;
    const float* row = grid.row(y);
    for (int x = 0; x < w; ++x) next[x] = above[x] + row[x];
  }
  for (int y = 0; y < grid.height; ++y) {
    const float* high = prefix.data() + static_cast<std::size_t>(std::min(grid.height, y + radius + 1)) * w;
    const float* low = prefix.data() + static_cast<std::size_t>(std::max(0, y - radius)) * w;
    float* row = grid.row(y);
    for (int x = 0; x < w; ++x) row[x] = (high[x] - low[x]) * scale;
  }
}

void gaussianBlur(Grid& grid, double sigma) {
  std::vector<float> prefix;
  for (const int radius : boxRadiiFor(sigma)) boxBlurRows(grid, radius, prefix);
  for (const int radius : boxRadiiFor(sigma)) boxBlurColumns(grid, radius, prefix);
}

// The device's size in its own pixels, which the painter's combined transformation ends in: an image
// or a pixmap gives its size in them, a widget in logical pixels (its pixels on a scaled display).
QSizeF sizeInDevicePixels(const QPaintDevice& device) {
  const QSizeF size(device.width(), device.height());
  return device.devType() == QInternal::Widget ? size * device.devicePixelRatioF() : size;
}

}  // namespace

std::optional<QRectF> shownArea(const QPainter& painter) {
  bool invertible = false;
  const QTransform toPainter = painter.combinedTransform().inverted(&invertible);
  if (painter.device() == nullptr || !invertible) return std::nullopt;
  return toPainter.mapRect(QRectF(QPointF(0, 0), sizeInDevicePixels(*painter.device())));
}

void paintBlurredLayer(QPainter& painter, const QRectF& area, double sigma, const QColor& color,
                       const std::function<void(QPainter&)>& draw) {
  if (area.isEmpty() || sigma <= 0) return;
  const double ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
  // A blurred picture has no fine detail: a wide blur is worked out on a coarser grid and drawn
  // enlarged, which costs a fraction of the time and looks the same.
  const double cellsPerPixel = sigma * ratio >= 2 ? ratio / 2 : ratio;
  const double pad = std::ceil(3 * sigma);
  QRectF layerArea = area.adjusted(-pad, -pad, pad, pad);
  // Only what the device shows, with twice the blur's reach around it, is worked out: an area far
  // larger than the page (a line stored huge) would otherwise take a layer of gigabytes. The cut
  // starts on a cell of the whole layer's grid, so what shows is drawn exactly as before.
  if (const std::optional<QRectF> device = shownArea(painter)) {
    const QRectF shown = device->adjusted(-2 * pad, -2 * pad, 2 * pad, 2 * pad);
    const QRectF needed = layerArea & shown;
    if (needed.isEmpty()) return;
    const QPointF cells = (needed.topLeft() - layerArea.topLeft()) * cellsPerPixel;
    const QPointF start =
        layerArea.topLeft() + QPointF(std::floor(cells.x()), std::floor(cells.y())) / cellsPerPixel;
    layerArea = QRectF(start, needed.bottomRight());
  }
  Grid grid;
  grid.width = static_cast<int>(std::ceil(layerArea.width() * cellsPerPixel));
  grid.height = static_cast<int>(std::ceil(layerArea.height() * cellsPerPixel));
  if (grid.width <= 0 || grid.height <= 0) return;

  QImage layer(grid.width, grid.height, QImage::Format_ARGB32_Premultiplied);
  layer.fill(Qt::transparent);
  {
    QPainter layerPainter(&layer);
    layerPainter.setRenderHint(QPainter::Antialiasing);
    layerPainter.scale(cellsPerPixel, cellsPerPixel);
    layerPainter.translate(-layerArea.topLeft());
    draw(layerPainter);
  }
  grid.cells.resize(static_cast<std::size_t>(grid.width) * grid.height);
  for (int y = 0; y < grid.height; ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(layer.constScanLine(y));
    float* row = grid.row(y);
    for (int x = 0; x < grid.width; ++x) row[x] = qAlpha(line[x]) / 255.0f;
  }
  gaussianBlur(grid, sigma * cellsPerPixel);

  std::array<QRgb, 256> shades{};
  for (int a = 0; a < 256; ++a) {
    QColor shade = color;
    shade.setAlphaF(color.alphaF() * a / 255.0f);
    shades[a] = qPremultiply(shade.rgba());
  }
  for (int y = 0; y < grid.height; ++y) {
    auto* line = reinterpret_cast<QRgb*>(layer.scanLine(y));
    const float* row = grid.row(y);
    for (int x = 0; x < grid.width; ++x) {
      line[x] = shades[static_cast<int>(std::clamp(row[x], 0.0f, 1.0f) * 255.0f + 0.5f)];
    }
  }
  painter.save();
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(QRectF(layerArea.topLeft(), QSizeF(grid.width, grid.height) / cellsPerPixel), layer);
  painter.restore();
}

}  // namespace orbisane::views::previews
