#pragma once

#include <functional>
#include <string>
#include <vector>

#include "models/AcUnit.h"
#include "orbisane_app_export.h"
#include "views/forms/PropertyFormSite.h"

class QWidget;

namespace orbisane::views::energy {

// What the units dialog is opened with: the units of the record as it stood when the button was
// pressed, the make of the gateway, the window to sit over and the callback that takes every new list.
struct AcUnitsRequest {
  std::vector<AcUnit> units;
  std::string driver;
  QWidget* parent = nullptr;
  std::function<void(const std::vector<AcUnit>&)> onChanged;
};

// The AC manager's form of the Server tree ("ac-manager-properties"): its switch over the tabs
// "General" (label, make of the gateway, the gateway's Modbus device of RS485 or Modbus TCP) and
// "Units" (the number of indoor units, applied when entered, and the button that opens the units
// dialog through `openUnits`, modally).
ORBISANE_APP_EXPORT forms::PropertyFormFactory acManagerPropertiesForm(
    std::function<void(const AcUnitsRequest&)> openUnits);

}  // namespace orbisane::views::energy
