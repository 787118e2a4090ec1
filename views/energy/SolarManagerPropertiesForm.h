#pragma once

#include "orbisane_app_export.h"
#include "views/forms/PropertyFormSite.h"

namespace orbisane::views::energy {

// The solar manager's form of the Server tree ("solar-manager-properties"): its switch, label, the
// inverter's Modbus device (of RS485, RS232 or Modbus TCP) and the inverter's capacity.
ORBISANE_APP_EXPORT forms::PropertyFormFactory solarManagerPropertiesForm();

}  // namespace orbisane::views::energy
