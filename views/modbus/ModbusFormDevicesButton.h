#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "models/EngineBlockHolders.h"
#include "models/KnxGroupAddress.h"
#include "models/ModbusDevice.h"
#include "orbisane_app_export.h"
#include "services/GatewayLink.h"
#include "views/forms/FormTable.h"
#include "views/forms/HandedBackRow.h"

class QWidget;

namespace orbisane::forms {
class LiveFormContext;
}

namespace orbisane::views::modbus {

// What the Modbus devices dialog is opened with: the interface ("rs485", "rs232" or "modbus-tcp")
// and its devices as the project holds them, the value and command ids the project's other Modbus
// interfaces use, the project's imported group addresses, the gateway as edited, the window to sit
// over and the callback that takes every new list.
struct ModbusDevicesRequest {
  std::string interfaceKey;
  std::vector<ModbusDevice> devices;
  std::set<std::string> idsInUseElsewhere;
  std::vector<KnxGroupAddress> knxGroupAddresses;
  GatewayLink gateway;
  QWidget* parent = nullptr;
  std::function<void(const std::vector<ModbusDevice>&)> onChanged;
};

// Opens the devices dialog (modally) for the request.
using OpenModbusDevices = std::function<void(const ModbusDevicesRequest&)>;

// The devices of one interface as the project holds them.
using InterfaceDevices = std::function<const std::vector<ModbusDevice>&(const EngineBlockHolders&)>;

// The list the dialog handed last, taken by the row as it stands rather than through JSON.
using HandedDevices = forms::HandedBack<std::vector<ModbusDevice>>;

// The outlined "Configure Devices (n)" button of an interface form: n follows the project's list while
// the dialog is open; pressing it opens the dialog, and every list the dialog hands back is handed to
// the button's row.
ORBISANE_APP_EXPORT forms::Control modbusDevicesButton(const forms::LiveFormContext& context,
                                                       std::string interfaceKey, InterfaceDevices devicesOf,
                                                       OpenModbusDevices open, const HandedDevices& back);

// The value and command ids that the Modbus interfaces other than this one use.
ORBISANE_APP_EXPORT std::set<std::string> modbusIdsOfOtherInterfaces(const EngineBlockHolders& engines,
                                                                     const std::string& interfaceKey);

// The button's row of a record whose devices are `member`, over the interface's devices: it stores
// the handed list, reported alone.
template <class Record>
forms::FormRow<Record> modbusDevicesRow(ReadOnly<std::vector<ModbusDevice>> Record::*member,
                                        const forms::LiveFormContext& context, std::string interfaceKey,
                                        InterfaceDevices devicesOf, OpenModbusDevices open,
                                        std::string help) {
  return forms::handedListRow(
             member, "Configure Devices",
             [&context, interfaceKey, devicesOf, open](const HandedDevices& back) {
               return modbusDevicesButton(context, interfaceKey, devicesOf, open, back);
             },
             std::move(help))
      .named("configure-devices");
}

}  // namespace orbisane::views::modbus
