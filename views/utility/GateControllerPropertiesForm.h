#pragma once

#include <functional>
#include <vector>

#include "models/GateConfig.h"
#include "models/KnxGroupAddress.h"
#include "models/ModbusDevice.h"
#include "models/NetworkInput.h"
#include "models/RuleGatewayItem.h"
#include "orbisane_app_export.h"
#include "views/forms/PropertyFormSite.h"

class QWidget;

namespace orbisane::views::utility {

// What the Gates dialog is opened with: the gates of the record as it stood when the button was
// pressed, the lists its fields offer (imported group addresses, the Modbus devices of every
// interface, the pickable inputs and the rule items), the window to sit over and the callback that
// takes every new list.
struct GatesRequest {
  std::vector<GateConfig> gates;
  std::vector<KnxGroupAddress> knxGroupAddresses;
  std::vector<ModbusDevice> modbusDevices;
  std::vector<NetworkInput> inputs;
  std::vector<RuleGatewayItem> rules;
  QWidget* parent = nullptr;
  std::function<void(const std::vector<GateConfig>&)> onChanged;
};

// The gate controller's form of the Server tree ("gate-controller-properties"): its switch, its label
// and the button "Configure Gates (…)" that tells the gates and the unfinished ones and opens the
// Gates dialog through `openGates` (modally). Every list the dialog hands back replaces the gates at
// once, so the button follows while the dialog is open.
ORBISANE_APP_EXPORT forms::PropertyFormFactory gateControllerPropertiesForm(
    std::function<void(const GatesRequest&)> openGates);

}  // namespace orbisane::views::utility
