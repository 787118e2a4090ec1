#pragma once

#include "orbisane_app_export.h"
#include "views/canvas/ObjectPreview.h"
#include "views/previews/EnergyFlowLineRules.h"

namespace orbisane::views::previews {

// Paints an energy-flow line across a box: the idle stroke, and when active the glowing bus line, the
// travelling dashes or the travelling dots at the phase (0 <= phase < 1).
ORBISANE_APP_EXPORT void paintEnergyFlowLine(QPainter& painter, const QRectF& box,
                                             const EnergyFlowLineLook& look, double phase);

// The "energy-flow-line" object: idle outside run-test mode; in run-test mode it lights up and
// animates while its sample value exceeds its threshold. The phase runs with the canvas's clock, so
// the canvas repaints a moving line every frame and a still one only on change.
class ORBISANE_APP_EXPORT EnergyFlowLineObjectBox : public canvas::ObjectPreview {
 public:
  // About one display frame.
  static constexpr int kFrameIntervalMs = 16;

  void paint(QPainter& painter, const QRectF& box, const canvas::PreviewContext& context) const override;
  QRectF paintedBounds(const QRectF& box, const canvas::PreviewContext& context) const override;
  int repaintIntervalMs(const canvas::PreviewContext& context) const override;
};

}  // namespace orbisane::views::previews
