#pragma once

#include <QString>

#include "orbisane_app_export.h"
#include "views/canvas/ObjectPreview.h"

namespace orbisane {
struct NetworkMonitorSettings;
}

namespace orbisane::views::previews {

// The status line above the tree: no nodes yet, or all nodes (and the internet) OK.
ORBISANE_APP_EXPORT QString networkTreeStatusText(const NetworkMonitorSettings& settings);
// The hint shown while the monitor has no nodes.
ORBISANE_APP_EXPORT QString networkTreeEmptyHint();
// Every text of the box is sized for a font size of 15 and scaled by fontSize / 15.
ORBISANE_APP_EXPORT double networkTreeTextFactor(const SmartObject& object);

// The network tree: a dark box with the label, the status line and the monitor's tree.
class ORBISANE_APP_EXPORT NetworkTreePreview : public canvas::ObjectPreview {
 public:
  void paint(QPainter& painter, const QRectF& box, const canvas::PreviewContext& context) const override;
};

}  // namespace orbisane::views::previews
