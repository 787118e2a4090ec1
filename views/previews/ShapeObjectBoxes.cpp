/*
 * Paints shape and line objects as flat rectangles that fill their frame, reading colour and
 * opacity from the object's properties on every paint. The boxes hold no state, and registration
 * at static initialization ties each one to its type name.
 */
#include "views/previews/ShapeObjectBoxes.h"

#include <QPainter>

#include "core/SmartObject.h"
#include "models/ObjectTypeProperties.h"
#include "views/previews/PreviewPaint.h"

namespace orbisane::views::previews {

namespace {

using canvas::PreviewContext;

// The colour at its opacity, a percentage.
QColor colorAtOpacity(const SmartObject& object, const TextProperty& color, const NumberProperty& opacity) {
  // The stored percentage becomes a fraction: 75 gives 0.75.
  return withOpacity(hexColorProperty(object, color), opacity.read(object) / 100);
}

}  // namespace

void ShapeObjectBox::paint(QPainter& painter, const QRectF& box, const PreviewContext& context) const {
  const SmartObject& object = context.object;
  using Shape = ShapeProperties;
  painter.fillRect(box, colorAtOpacity(object, Shape::fillColor, Shape::fillOpacity));
  // Painted after the fill, because both cover the frame's edge and the border has to end up on
  // top.
  paintInnerBorder(painter, box, Shape::borderWidth.read(object),
                   hexColorProperty(object, Shape::borderColor));
}

void LineObjectBox::paint(QPainter& painter, const QRectF& box, const PreviewContext& context) const {
  painter.fillRect(box, colorAtOpacity(context.object, LineProperties::color, LineProperties::opacity));
}

namespace {

// The constant exists for its initializer, which registers both factories before any code asks for
// a preview by type name.
const bool registered = [] {
  canvas::registerObjectPreview({"shape"}, [] { return std::make_shared<ShapeObjectBox>(); });
  return canvas::registerObjectPreview({"line"}, [] { return std::make_shared<LineObjectBox>(); });
}();

}  // namespace

}  // namespace orbisane::views::previews
