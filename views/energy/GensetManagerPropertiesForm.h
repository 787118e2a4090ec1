#pragma once

#include "orbisane_app_export.h"
#include "views/forms/PropertyFormSite.h"

namespace orbisane::views::energy {

// The genset manager's form of the Server tree ("genset-manager-properties"): its switch, label, the
// make of the generator controller with the write password of the controller that takes one, the
// controller's Modbus device (of RS485 or Modbus TCP) and the genset's capacity.
ORBISANE_APP_EXPORT forms::PropertyFormFactory gensetManagerPropertiesForm();

}  // namespace orbisane::views::energy
