#pragma once

#include "orbisane_app_export.h"
#include "views/forms/PropertyFormSite.h"

namespace orbisane::views::energy {

// The UPS manager's form of the Server tree ("ups-manager-properties"): its switch, label, the UPS's
// Modbus device (of RS232, RS485 or Modbus TCP) and the note on the commands of the UPS ranges.
ORBISANE_APP_EXPORT forms::PropertyFormFactory upsManagerPropertiesForm();

}  // namespace orbisane::views::energy
