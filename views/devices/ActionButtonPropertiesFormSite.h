#pragma once

#include <functional>

#include "orbisane_app_export.h"
#include "views/commands/CommandPickerInputs.h"
#include "views/forms/PropertyFormSite.h"

// Where the action button form meets the dialogs it opens: its Edit button opens the system command
// picker over the form with the inputs made for the form's site when it is pressed.
namespace orbisane::views::devices {

// The picker's inputs (all but the stored command and parameters) at the form's site.
using CommandPickerInputsAt =
    std::function<commands::CommandPickerInputs(const forms::PropertyFormSite& site)>;

// The factory of the action button form of the properties pane. The form follows the stored object
// on each refresh; the picker's inputs are made only when the picker opens.
ORBISANE_APP_EXPORT forms::PropertyFormFactory actionButtonForm(CommandPickerInputsAt inputsAt);

}  // namespace orbisane::views::devices
