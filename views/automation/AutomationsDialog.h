#pragma once

#include <optional>
#include <string>

#include "orbisane_app_export.h"
#include "views/automation/AutomationPropertiesForm.h"
#include "views/forms/ListDialog.h"

namespace orbisane::views::automation {

// "Automations Editor": the automations in a list with Add, Clone, Remove, Up and Down, and the
// selected automation's details with its steps. The dialog works on its own copy of the automations
// and hands the whole list to the request's callback once after every change (selecting an automation
// or a step changes nothing); whenever an automation comes to be shown, its first step is selected.
// The close icon, Cancel, Save Changes and a click beside it only close it.
class ORBISANE_APP_EXPORT AutomationsDialog : public forms::ListDialog<AutomationItem> {
  Q_OBJECT
 public:
  explicit AutomationsDialog(const AutomationsRequest& request, QWidget* parent = nullptr);

  // The selected step's id; none while nothing is selected.
  std::optional<std::string> selectedStepId() const;

  // The list entry of the automation at index (counted from 0): "2 - Lights", "Automation" for an
  // empty name.
  static std::string rowText(const AutomationItem& automation, std::size_t index);
  // The copy that Clone inserts after its source: made through its JSON, with a new id for the
  // automation and for every step, and " Copy" after the name.
  static AutomationItem cloned(const AutomationItem& source);
};

}  // namespace orbisane::views::automation
