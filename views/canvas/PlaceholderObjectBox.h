#pragma once

#include "views/canvas/ObjectPreview.h"

namespace orbisane::views::canvas {

// The stand-in of a type without a preview of its own: a faint box with the object's type and,
// when it has one, its label, centred and shrunk to fit the box.
class PlaceholderObjectBox : public ObjectPreview {
 public:
  void paint(QPainter& painter, const QRectF& box, const PreviewContext& context) const override;
};

}  // namespace orbisane::views::canvas
