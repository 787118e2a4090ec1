/*
 * Paints one status line with a fixed sample text, so the picture does not depend on the state of
 * a network. Size, colour, dot and alignment are read from the object at each paint. The row is
 * measured at its wanted size, then scaled as a whole to fit the frame, aligned sideways and
 * centred in height. The type is registered under "network-status" during static initialisation.
 */
#include "views/previews/NetworkStatusPreview.h"

#include <QPainter>

#include <algorithm>

#include "core/SmartObject.h"
#include "models/ObjectTypeProperties.h"
#include "views/previews/PreviewPaint.h"
#include "views/previews/RoundBadge.h"

namespace orbisane::views::previews {

namespace {

using canvas::textProperty;
using Status = NetworkStatusProperties;

constexpr double kDotSize = 0.7;  // of the text size
constexpr double kDotGap = 0.5;   // of the text size
constexpr QRgb kHealthyGreen = 0xFF2ECC71;

}  // namespace

QString networkStatusSampleText() { return QStringLiteral("All nodes OK · Internet OK"); }

int networkStatusWeight(const canvas::ResolvedFont& font) { return font.weight == 400 ? 600 : font.weight; }

Qt::Alignment networkStatusAlignment(const SmartObject& object) {
  const std::string alignment = Status::valueTextAlignment.read(object);
  if (alignment == "Right") return Qt::AlignRight;
  if (alignment == "Center") return Qt::AlignHCenter;
  return Qt::AlignLeft;
}

void NetworkStatusPreview::paint(QPainter& painter, const QRectF& box,
                                 const canvas::PreviewContext& context) const {
  const SmartObject& object = context.object;
  const double b = Status::fontSize.read(object) * object.scale * context.scale;
  // Leaves before measuring: a size of zero would make the row's width zero, and the fit below
  // divides by it.
  if (b <= 0 || box.width() <= 0 || box.height() <= 0) return;

  canvas::ResolvedFont font = canvas::resolveFontFamily(object);
  font.weight = networkStatusWeight(font);
  const QColor color =
      Status::colorText.read(object) ? QColor::fromRgba(kHealthyGreen) : context.objectTextColor();
  const TextLine line = measuredLine(networkStatusSampleText(), font, b, color, *painter.device());
  const bool dot = Status::showDot.read(object);
  // The text starts after the dot and its gap: for b = 20 that is 14 + 10 = 24, or 0 without a
  // dot.
  const double lead = dot ? (kDotSize + kDotGap) * b : 0;
  const double rowWidth = lead + line.width;
  const double rowHeight = std::max(line.height, dot ? kDotSize * b : 0.0);

  // Never wrapped; shrunk as a whole when the frame is too small, never enlarged.
  const double fit = std::min({1.0, box.width() / rowWidth, box.height() / rowHeight});
  const Qt::Alignment alignment = networkStatusAlignment(object);
  // Alignment uses the width after shrinking. A row of 250 in a frame of 200 has fit 0.8 and fills
  // it, so the three alignments coincide.
  double left = box.left();
  if (alignment & Qt::AlignRight) left = box.right() - rowWidth * fit;
  if (alignment & Qt::AlignHCenter) left = box.center().x() - rowWidth * fit / 2;

  painter.save();
  painter.translate(left, box.center().y() - rowHeight * fit / 2);
  painter.scale(fit, fit);
  if (dot)
    paintDisc(painter, QPointF(kDotSize * b / 2, rowHeight / 2), kDotSize * b,
              QColor::fromRgba(kHealthyGreen));
  // Dot and text are each centred on the row's height, so they stay level whichever is taller.
  drawLine(painter, line, QRectF(lead, (rowHeight - line.height) / 2, line.width, line.height));
  painter.restore();
}

namespace {
const bool registered = canvas::registerObjectPreview(
    {"network-status"}, [] { return std::make_shared<NetworkStatusPreview>(); });
}

}  // namespace orbisane::views::previews
