#include "views/previews/ShapeObjectBoxes.h"

#include <QPainter>

#include "core/SmartObject.h"
#include "views/previews/PreviewPaint.h"

namespace orbisane::views::previews {

namespace {

using canvas::PreviewContext;

constexpr QRgb kDefaultFill = 0xFF3A7BD5;
constexpr QRgb kDefaultBorder = 0xFF1C3F66;
constexpr double kMaxBorderWidth = 40;

QColor colorAtOpacity(const SmartObject& object, std::string_view colorKey, QRgb fallback,
                      std::string_view opacityKey) {
  const QColor color = hexColorProperty(object, colorKey).value_or(QColor::fromRgba(fallback));
  return withOpacity(color, clampedNumber(object, opacityKey, 100, 0, 100) / 100);
}

}  // namespace

void ShapeObjectBox::paint(QPainter& painter, const QRectF& box, const PreviewContext& context) const {
  const SmartObject& object = context.object;
  painter.fillRect(box, colorAtOpacity(object, "shapeFillColor", kDefaultFill, "shapeFillOpacity"));
  const double border = clampedNumber(object, "shapeBorderWidth", 0, 0, kMaxBorderWidth);
  paintInnerBorder(painter, box, border,
                   hexColorProperty(object, "shapeBorderColor").value_or(QColor::fromRgba(kDefaultBorder)));
}

void LineObjectBox::paint(QPainter& painter, const QRectF& box, const PreviewContext& context) const {
  painter.fillRect(box, colorAtOpacity(context.object, "lineColor", kDefaultFill, "lineOpacity"));
}

namespace {

const bool registered = [] {
  canvas::registerObjectPreview({"shape"}, std::make_shared<ShapeObjectBox>());
  return canvas::registerObjectPreview({"line"}, std::make_shared<LineObjectBox>());
}();

}  // namespace

}  // namespace orbisane::views::previews
