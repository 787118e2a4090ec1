#pragma once

#include <functional>
#include <vector>

#include "models/KnxGroupAddress.h"
#include "models/ModbusDevice.h"
#include "models/Tank.h"
#include "models/ZigbeeDevice.h"
#include "orbisane_app_export.h"
#include "views/forms/PropertyFormSite.h"

class QWidget;

namespace orbisane::views::utility {

// What the tanks editor is opened with: the tanks of the record as it stood when the button was
// pressed, the imported group addresses, the Modbus devices of every interface and the Zigbee
// devices, the window to sit over and the callback that takes every new list.
struct TanksRequest {
  std::vector<Tank> tanks;
  std::vector<KnxGroupAddress> knxGroupAddresses;
  std::vector<ModbusDevice> modbusDevices;
  std::vector<ZigbeeDevice> zigbeeDevices;
  QWidget* parent = nullptr;
  std::function<void(const std::vector<Tank>&)> onChanged;
};

// The water tank pump control's form of the Server tree ("water-tank-pump-control-properties"): its
// switch and the button "Configure Tanks (n)" that opens the tanks editor through `openTanks`
// (modally). Every list the editor hands back replaces the tanks at once.
ORBISANE_APP_EXPORT forms::PropertyFormFactory waterTankPumpControlPropertiesForm(
    std::function<void(const TanksRequest&)> openTanks);

}  // namespace orbisane::views::utility
