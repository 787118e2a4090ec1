#pragma once

#include <optional>

#include <QRectF>

#include "orbisane_app_export.h"
#include "views/previews/PreviewPaint.h"

class QPainter;
class QPaintDevice;

namespace orbisane::views::canvas {
struct PreviewContext;
}

namespace orbisane::views::previews {

// A caption hung outside an object's box: one line, centred on the box however wide it is, never
// wrapped and never cut at the box's edges.
struct ORBISANE_APP_EXPORT HangingCaption {
  TextLine line;
  // Below: the caption's top edge lies `offset` below the box's bottom edge. Above: the caption's
  // bottom edge lies `offset` below the box's top edge (0 sets it directly on top of the box).
  double offset = 0;
  bool above = false;

  QRectF rectFor(const QRectF& box) const;
  void paint(QPainter& painter, const QRectF& box) const;
};

// The caption of the controls, pictures and state actions: the object's `label` when `showLabel` is
// not false and the label is not empty, at `fontSize` (12) times the stage scale, in the panel
// colour rule of `textColor` and the font of `fontFamily`. The offset is left at 0 for the caller.
ORBISANE_APP_EXPORT std::optional<HangingCaption> objectCaption(const canvas::PreviewContext& context,
                                                                const QPaintDevice& device);

// The object caption hung below the box by `labelOffsetY` design pixels (times the stage scale), as
// the controls and pictures show it.
ORBISANE_APP_EXPORT std::optional<HangingCaption> captionBelowBox(const canvas::PreviewContext& context,
                                                                  const QPaintDevice& device);

// The box united with the caption's rectangle, when there is one.
ORBISANE_APP_EXPORT QRectF boundsWithCaption(const QRectF& box, const std::optional<HangingCaption>& caption);

}  // namespace orbisane::views::previews
