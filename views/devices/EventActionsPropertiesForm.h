#pragma once

#include <vector>

#include "models/ValueSources.h"
#include "views/devices/DevicePropertiesForm.h"

namespace orbisane::views::devices {

// The form of the list of sun, prayer and Christian event actions that the people of the house may
// switch off: which actions the object lists (none ticked: every action), its text style, whether it
// shows its label and each action's time, and its geometry. On the frame of every object form;
// showing it writes nothing.
class ORBISANE_APP_EXPORT EventActionsPropertiesForm : public DevicePropertiesForm {
  Q_OBJECT
 public:
  EventActionsPropertiesForm(const SmartObject& object, std::vector<TimeEventAction> actions, Change onChange,
                             forms::HelpCallback onHelp, QWidget* parent = nullptr);
};

}  // namespace orbisane::views::devices
