#pragma once

#include <functional>

#include "models/Tank.h"
#include "orbisane_app_export.h"
#include "views/forms/PropertyFormSite.h"
#include "views/utility/ConfigureListButtonForm.h"

namespace orbisane::views::utility {

// What the tanks editor is opened with: the tanks of the record as it stood when the button was
// pressed, the imported group addresses, the Modbus devices of every interface and the Zigbee
// devices, the window to sit over and the callback that takes every new list.
using TanksRequest = ConfigureListRequest<Tank>;

// The water tank pump control's form of the Server tree ("water-tank-pump-control-properties"): its
// switch and the button "Configure Tanks (n)" that opens the tanks editor through `openTanks`
// (modally). Every list the editor hands back replaces the tanks at once.
ORBISANE_APP_EXPORT forms::PropertyFormFactory waterTankPumpControlPropertiesForm(
    std::function<void(const TanksRequest&)> openTanks);

}  // namespace orbisane::views::utility
