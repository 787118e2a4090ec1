/*
 * Draws device controls as an image or an icon with a caption under the box, and registers one
 * preview class for each object type name. Painting asks controlImagePath which image applies and
 * falls back to the icon when there is none. The caption lies outside the box, so paintedBounds
 * has to take in the same caption that paint draws.
 */
#include "views/previews/ControlObjectBoxes.h"

#include <QPainter>

#include "core/SmartObject.h"
#include "models/ObjectTypeProperties.h"
#include "theme/Icons.h"
#include "views/canvas/CanvasRules.h"
#include "views/previews/HangingCaption.h"
#include "views/previews/PreviewPaint.h"

namespace orbisane::views::previews {

namespace {

using canvas::PreviewContext;

constexpr double kImageInset = 2;

}  // namespace

std::optional<QString> controlImagePath(const SmartObject& object) {
  using P = ControlProperties;
  const bool off = P::imageDisplay.read(object) == "Off image";
  const std::string path = (off ? P::offImageAssetPath : P::onImageAssetPath).read(object);
  if (path.empty()) return std::nullopt;
  return QString::fromStdString(path);
}

void IconOrImageCaptionBox::paint(QPainter& painter, const QRectF& box, const PreviewContext& context) const {
  if (const std::optional<QString> path = controlImagePath(context.object)) {
    // The image keeps clear of the box edge on all sides: a 100 x 60 box leaves 96 x 56 for it.
    // The icon gets the whole box.
    paintClipart(painter, box.adjusted(kImageInset, kImageInset, -kImageInset, -kImageInset), *path,
                 controlImageFit(ControlProperties::imageFitting.read(context.object)));
  } else {
    theme::paintIcon(painter, iconName_, box, iconColor());
  }
  if (const std::optional<HangingCaption> caption = captionBelowBox(context, *painter.device())) {
    caption->paint(painter, box);
  }
}

QRectF IconOrImageCaptionBox::paintedBounds(const QRectF& box, const PreviewContext& context) const {
  // No painter exists here, so the caption is measured on measuringDevice().
  return boundsWithCaption(box, captionBelowBox(context, measuringDevice()));
}

namespace {

// The lambda runs once, when this constant is initialised at load time; the constant exists only
// to trigger the registrations.
const bool registered = [] {
  canvas::registerObjectPreview({"switch"}, [] { return std::make_shared<SwitchObjectBox>(); });
  canvas::registerObjectPreview({"dimmer-light"}, [] { return std::make_shared<DimmerLightObjectBox>(); });
  canvas::registerObjectPreview({"rgb-lamp"}, [] { return std::make_shared<RgbLampObjectBox>(); });
  canvas::registerObjectPreview({"hvac"}, [] { return std::make_shared<HvacObjectBox>(); });
  canvas::registerObjectPreview({"ceiling-fan"}, [] { return std::make_shared<CeilingFanObjectBox>(); });
  canvas::registerObjectPreview({"roller-shutter"},
                                [] { return std::make_shared<RollerShutterObjectBox>(); });
  return canvas::registerObjectPreview({"scene"}, [] { return std::make_shared<SceneObjectBox>(); });
}();

}  // namespace

}  // namespace orbisane::views::previews
