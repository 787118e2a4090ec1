#pragma once

#include "orbisane_app_export.h"
#include "views/canvas/ObjectPreview.h"

namespace orbisane::views::previews {

// The "power-flow-panel" object: a still picture of the wall display's power-flow screen with the
// object's own sample values: sections, period chips, statistics and the node diagram. Every length
// scales with the stage.
class ORBISANE_APP_EXPORT PowerFlowPanelObjectBox : public canvas::ObjectPreview {
 public:
  void paint(QPainter& painter, const QRectF& box, const canvas::PreviewContext& context) const override;
};

}  // namespace orbisane::views::previews
