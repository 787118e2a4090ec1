#pragma once

#include <functional>
#include <string>

#include "models/AcUnit.h"
#include "models/EngineBlockHolders.h"
#include "orbisane_app_export.h"
#include "views/forms/FormContext.h"
#include "views/forms/ListRequest.h"
#include "views/forms/PropertyFormSite.h"

namespace orbisane::views::energy {

// What the units dialog offers beside the list: the make of the gateway, whose groups it offers.
struct AcUnitsOffers {
  std::string driver;

  static AcUnitsOffers of(const forms::FormContext& now) { return {now.engines.acManager.driver()}; }
};

// What the units dialog is opened with: the units of the record as it stood when the button was
// pressed, the make of the gateway, the window to sit over and the callback that takes every new list.
using AcUnitsRequest = forms::ListRequest<AcUnit, AcUnitsOffers>;

// The AC manager's form of the Server tree ("ac-manager-properties"): its switch over the tabs
// "General" (label, make of the gateway, the gateway's Modbus device of RS485 or Modbus TCP) and
// "Units" (the number of indoor units, applied when entered, and the button that opens the units
// dialog through `openUnits`, modally).
ORBISANE_APP_EXPORT forms::PropertyFormFactory acManagerPropertiesForm(
    std::function<void(const AcUnitsRequest&)> openUnits);

}  // namespace orbisane::views::energy
