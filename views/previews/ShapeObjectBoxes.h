#pragma once

#include "orbisane_app_export.h"
#include "views/canvas/ObjectPreview.h"

namespace orbisane::views::previews {

// A plain rectangle filling the frame: `shapeFillColor` at `shapeFillOpacity` per cent, with a
// border of `shapeBorderWidth` (0 .. 40) inside the frame in `shapeBorderColor`.
class ORBISANE_APP_EXPORT ShapeObjectBox : public canvas::ObjectPreview {
 public:
  void paint(QPainter& painter, const QRectF& box, const canvas::PreviewContext& context) const override;
};

// A line: the whole frame in `lineColor` at `lineOpacity` per cent; the frame's height is its
// thickness.
class ORBISANE_APP_EXPORT LineObjectBox : public canvas::ObjectPreview {
 public:
  void paint(QPainter& painter, const QRectF& box, const canvas::PreviewContext& context) const override;
};

}  // namespace orbisane::views::previews
