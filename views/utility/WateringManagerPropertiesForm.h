#pragma once

#include "models/WateringZone.h"
#include "views/forms/PropertyFormSite.h"
#include "views/utility/ConfigureListButtonForm.h"

namespace orbisane::views::utility {

// The watering manager's form of the Server tree ("watering-manager-properties"): its switch, label
// and safety delay, the pump interlock and rain detection with their addresses, the active zone's
// status address and the button that opens the zones editor through `openZones` (modally). Switching
// the service, the pump or the rain detection and choosing the rain value save at once, even when the
// choice is the one shown; every other change restarts the autosave delay.
ORBISANE_APP_EXPORT forms::PropertyFormFactory wateringManagerPropertiesForm(
    OpenConfigureList<WateringZone> openZones);

}  // namespace orbisane::views::utility
