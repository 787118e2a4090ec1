#pragma once

#include <functional>
#include <vector>

#include "models/EngineBlockHolders.h"
#include "models/GateConfig.h"
#include "models/ModbusDevice.h"
#include "models/NetworkInput.h"
#include "models/RuleGatewayItem.h"
#include "models/ValueSources.h"
#include "orbisane_app_export.h"
#include "views/forms/FormContext.h"
#include "views/forms/ListRequest.h"
#include "views/forms/PropertyFormSite.h"

namespace orbisane::views::utility {

// What the Gates dialog offers beside the imported group addresses: the Modbus devices of every
// interface, the pickable inputs and the rule items.
struct GateListOffers {
  std::vector<ModbusDevice> modbusDevices;
  std::vector<NetworkInput> inputs;
  std::vector<RuleGatewayItem> rules;

  static GateListOffers of(const forms::FormContext& now) {
    return {mergedModbusDevices(now.engines), pickableInputs(now.engines), now.engines.ruleGateway.rules()};
  }
};

// What the Gates dialog is opened with: the gates of the record as it stood when the button was
// pressed, what its fields offer, the window to sit over and the callback that takes every new list.
using GatesRequest = forms::ListRequest<GateConfig, GateListOffers>;

// The gate controller's form of the Server tree ("gate-controller-properties"): its switch, its label
// and the button "Configure Gates (…)" that tells the gates and the unfinished ones and opens the
// Gates dialog through `openGates` (modally). Every list the dialog hands back replaces the gates at
// once, so the button follows while the dialog is open.
ORBISANE_APP_EXPORT forms::PropertyFormFactory gateControllerPropertiesForm(
    std::function<void(const GatesRequest&)> openGates);

}  // namespace orbisane::views::utility
