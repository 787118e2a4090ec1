#pragma once

#include "orbisane_app_export.h"
#include "views/devices/ActionButtonPropertiesFormSite.h"
#include "views/forms/PropertyFormSite.h"

// Where the state action's form meets the dialogs it opens: Select Action and a state's Select
// Command open the system command picker with the inputs made for the form's site when it opens,
// Configure States opens the states editor and a state's image opens the clipart gallery.
namespace orbisane::views::devices {

// The factory of the state action form of the properties pane. The form follows the stored object on
// each refresh; its Zigbee and Modbus values are those of the site it is made at.
ORBISANE_APP_EXPORT forms::PropertyFormFactory stateActionForm(CommandPickerInputsAt inputsAt);

}  // namespace orbisane::views::devices
