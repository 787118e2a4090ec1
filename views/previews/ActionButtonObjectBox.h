#pragma once

#include <QString>

#include "orbisane_app_export.h"
#include "views/canvas/ObjectPreview.h"

namespace orbisane {
struct SmartObject;
}

namespace orbisane::views::previews {

// The text of a text action button: `extraText` when not empty, else the label.
ORBISANE_APP_EXPORT QString actionButtonText(const SmartObject& object);

// An action button (also the generic command): in the "Text" display its text centred on one line
// (the canvas widens the frame to it); otherwise its image, or an amber smart-button icon.
class ORBISANE_APP_EXPORT ActionButtonObjectBox : public canvas::ObjectPreview {
 public:
  void paint(QPainter& painter, const QRectF& box, const canvas::PreviewContext& context) const override;
  QRectF paintedBounds(const QRectF& box, const canvas::PreviewContext& context) const override;
};

}  // namespace orbisane::views::previews
