#pragma once

#include <QString>

#include "orbisane_app_export.h"
#include "views/canvas/ObjectPreview.h"

namespace orbisane::views::previews {

// The texts that follow the watering manager's switch: the button that would flip it and the
// schedule status.
ORBISANE_APP_EXPORT QString wateringToggleCaption(bool managerEnabled);
ORBISANE_APP_EXPORT QString wateringScheduleStatus(bool managerEnabled);
// A zone's runtime as the zone list shows it: "20 mins".
ORBISANE_APP_EXPORT QString wateringZoneMinutes(int defaultTime);

// The "irrigation-panel" object: a still picture of the wall display's watering screen, drawn from
// the project's watering manager (its switch and zones), not from the object. Every length scales
// with the stage.
class ORBISANE_APP_EXPORT WateringPanelObjectBox : public canvas::ObjectPreview {
 public:
  void paint(QPainter& painter, const QRectF& box, const canvas::PreviewContext& context) const override;
};

}  // namespace orbisane::views::previews
