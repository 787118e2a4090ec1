#pragma once

#include <functional>

#include "models/LoadItem.h"
#include "orbisane_app_export.h"
#include "views/forms/ListRequest.h"
#include "views/forms/PropertyFormSite.h"

namespace orbisane::views::energy {

// What the loads dialog is opened with: the loads of the record as it stood when the button was
// pressed, the project's imported group addresses, the window to sit over and the callback that
// takes every new list.
using PowerFlowLoadsRequest = forms::ListRequest<LoadItem>;

// The power flow manager's form of the Server tree ("power-flow-manager-properties"): its switch,
// label, balancing limit and switch, the grid, solar and battery sections with a card per signal, the
// dashboard's sections and time ranges, and the button that opens the loads dialog through
// `openLoads` (modally).
ORBISANE_APP_EXPORT forms::PropertyFormFactory powerFlowManagerPropertiesForm(
    std::function<void(const PowerFlowLoadsRequest&)> openLoads);

}  // namespace orbisane::views::energy
