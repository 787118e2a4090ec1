/*
 * Paints a picture object: its custom image fitted to the box, or a faint placeholder icon when no
 * path is set, and then the caption below the box if there is one. The bounds are worked out from
 * the same caption, so that they take in what is painted outside the box. The type is registered
 * under "picture" during static initialisation.
 */
#include "views/previews/PictureObjectBox.h"

#include <QPainter>

#include "core/SmartObject.h"
#include "models/ObjectTypeProperties.h"
#include "theme/Icons.h"
#include "views/canvas/CanvasRules.h"
#include "views/previews/HangingCaption.h"

namespace orbisane::views::previews {

namespace {

using canvas::PreviewContext;

constexpr double kPlaceholderOpacity = 0.54;

}  // namespace

// An absent value equals none of the names and so ends at Contain, as does an unknown one.
ImageFit pictureImageFit(const std::optional<std::string>& fitting) {
  if (fitting == "Stretch") return ImageFit::Fill;
  if (fitting == "Cover") return ImageFit::Cover;
  if (fitting == "Native") return ImageFit::TopLeft;
  if (fitting == "Center") return ImageFit::Center;
  return ImageFit::Contain;
}

void PictureObjectBox::paint(QPainter& painter, const QRectF& box, const PreviewContext& context) const {
  const std::string path = PictureProperties::customImageAssetPath.read(context.object);
  if (path.empty()) {
    theme::paintIcon(painter, "crop_original", box, withOpacity(Qt::white, kPlaceholderOpacity));
  } else {
    paintClipart(painter, box, QString::fromStdString(path),
                 pictureImageFit(PictureProperties::imageFitting.read(context.object)));
  }
  if (const std::optional<HangingCaption> caption = captionBelowBox(context, *painter.device())) {
    caption->paint(painter, box);
  }
}

QRectF PictureObjectBox::paintedBounds(const QRectF& box, const PreviewContext& context) const {
  // No painter exists here, so the caption is measured on a separate device.
  return boundsWithCaption(box, captionBelowBox(context, measuringDevice()));
}

namespace {

const bool registered =
    canvas::registerObjectPreview({"picture"}, [] { return std::make_shared<PictureObjectBox>(); });

}  // namespace

}  // namespace orbisane::views::previews
