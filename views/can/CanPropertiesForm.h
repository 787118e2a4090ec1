#pragma once

#include <functional>

#include "models/CanCommand.h"
#include "models/CanSignal.h"
#include "orbisane_app_export.h"
#include "views/forms/ListRequest.h"
#include "views/forms/PropertyFormSite.h"

namespace orbisane::views::can {

// What the signals and the commands dialogs are opened with: the list as the project holds it, the
// project's imported group addresses, the window to sit over and the callback that takes every new list.
using CanSignalsRequest = forms::ListRequest<CanSignal>;
using CanCommandsRequest = forms::ListRequest<CanCommand>;

// How the form opens the two dialogs (modally).
struct CanDialogOpeners {
  forms::OpenListRequest<CanSignal> signalList;
  forms::OpenListRequest<CanCommand> commands;
};

// The CAN port's form of the Server tree ("can-properties"), its "Configure Signals" and "Configure
// Commands" buttons opening the dialogs through `openers` (wired where the form is registered).
ORBISANE_APP_EXPORT forms::PropertyFormFactory canPropertiesForm(CanDialogOpeners openers);

}  // namespace orbisane::views::can
