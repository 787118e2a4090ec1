#pragma once

#include <optional>
#include <string>

#include "orbisane_app_export.h"
#include "views/canvas/ObjectPreview.h"
#include "views/previews/PreviewPaint.h"

namespace orbisane::views::previews {

// The fit of the picture's `imageFitting`: "Stretch", "Cover", "Native" (own size from the top-left
// corner), "Center" (own size, centred), anything else contain.
ORBISANE_APP_EXPORT ImageFit pictureImageFit(const std::optional<std::string>& fitting);

// A picture: its image fitted to the frame, or a faint picture-frame icon, with the label hung under
// the frame.
class ORBISANE_APP_EXPORT PictureObjectBox : public canvas::ObjectPreview {
 public:
  void paint(QPainter& painter, const QRectF& box, const canvas::PreviewContext& context) const override;
  QRectF paintedBounds(const QRectF& box, const canvas::PreviewContext& context) const override;
};

}  // namespace orbisane::views::previews
