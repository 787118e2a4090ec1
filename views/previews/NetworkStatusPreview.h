#pragma once

#include <QString>

#include "orbisane_app_export.h"
#include "views/canvas/CanvasRules.h"
#include "views/canvas/ObjectPreview.h"

namespace orbisane::views::previews {

// The sample status line of the network monitor.
ORBISANE_APP_EXPORT QString networkStatusSampleText();

// The weight of the status line: the font's own, but a normal weight is drawn semi-bold.
ORBISANE_APP_EXPORT int networkStatusWeight(const canvas::ResolvedFont& font);

// Where the line stands by "valueTextAlignment": "Right", "Center", anything else left.
ORBISANE_APP_EXPORT Qt::Alignment networkStatusAlignment(const SmartObject& object);

// The network status line: an optional green dot and "All nodes OK · Internet OK".
class ORBISANE_APP_EXPORT NetworkStatusPreview : public canvas::ObjectPreview {
 public:
  void paint(QPainter& painter, const QRectF& box, const canvas::PreviewContext& context) const override;
};

}  // namespace orbisane::views::previews
