/*
 * Builds, places and draws a one-line caption outside an object's box. Painting and
 * boundsWithCaption both go through rectFor, so the reported bounds match the drawn line.
 */
#include "views/previews/HangingCaption.h"

#include "core/SmartObject.h"
#include "models/ObjectTypeProperties.h"
#include "views/canvas/CanvasRules.h"
#include "views/canvas/ObjectPreview.h"

namespace orbisane::views::previews {

QRectF HangingCaption::rectFor(const QRectF& box) const {
  const double top = above ? box.top() + offset - line.height : box.bottom() + offset;
  return {box.center().x() - line.width / 2, top, line.width, line.height};
}

void HangingCaption::paint(QPainter& painter, const QRectF& box) const {
  drawLine(painter, line, rectFor(box));
}

std::optional<HangingCaption> objectCaption(const canvas::PreviewContext& context,
                                            const QPaintDevice& device) {
  const SmartObject& object = context.object;
  // No caption at all, instead of an empty line, lets callers skip both painting and bounds.
  if (!CaptionProperties::showLabel.read(object) || object.label.empty()) return std::nullopt;
  const double size = CaptionProperties::fontSize.read(object) * context.scale;
  const QColor color = context.objectTextColor();
  return HangingCaption{measuredLine(QString::fromStdString(object.label), canvas::resolveFontFamily(object),
                                     size, color, device)};
}

std::optional<HangingCaption> captionBelowBox(const canvas::PreviewContext& context,
                                              const QPaintDevice& device) {
  std::optional<HangingCaption> caption = objectCaption(context, device);
  // Scaled like the font size, so the gap keeps its proportion to the text.
  if (caption) caption->offset = CaptionProperties::labelOffsetY.read(context.object) * context.scale;
  return caption;
}

QRectF boundsWithCaption(const QRectF& box, const std::optional<HangingCaption>& caption) {
  return caption ? box.united(caption->rectFor(box)) : box;
}

}  // namespace orbisane::views::previews
