#pragma once

#include <array>

#include <QString>

#include "orbisane_app_export.h"
#include "views/canvas/ObjectPreview.h"

namespace orbisane::views::previews {

// One sample row of the list.
struct EventActionSample {
  const char* name;
  const char* time;
  bool on;
};
ORBISANE_APP_EXPORT const std::array<EventActionSample, 3>& eventActionSamples();

// The title: the object's label, or "Action Switches" when it has none.
ORBISANE_APP_EXPORT QString eventActionsTitle(const SmartObject& object);
// The footer, naming how many actions were chosen ("eventActionIds").
ORBISANE_APP_EXPORT QString eventActionsFooter(const SmartObject& object);

// The action switches: a title, three sample event rows with their times and toggles, and a footer.
class ORBISANE_APP_EXPORT EventActionsPreview : public canvas::ObjectPreview {
 public:
  void paint(QPainter& painter, const QRectF& box, const canvas::PreviewContext& context) const override;
};

}  // namespace orbisane::views::previews
