#pragma once

#include "orbisane_app_export.h"
#include "views/forms/ListDialog.h"
#include "views/utility/GateControllerPropertiesForm.h"

namespace orbisane::views::utility {

// "Gates": the gate controller's gates in a list with a check or warning icon each, and every setting
// of the selected gate (control mode and the command of each button, limit switches, travel times,
// auto-close). The dialog works on its own copy of the list and hands the whole list to the request's
// callback after every change; its buttons and a click outside it only close it. Each gate keeps its
// form, and so what was typed in it, while the dialog is open; the commands of buttons its mode does
// not use stay in the gate.
class ORBISANE_APP_EXPORT GateControllerDialog : public forms::ListDialog<GateConfig> {
  Q_OBJECT
 public:
  explicit GateControllerDialog(const GatesRequest& request, QWidget* parent = nullptr);
};

}  // namespace orbisane::views::utility
