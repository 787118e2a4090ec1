#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "models/EngineBlockHolders.h"
#include "models/KnxGroupAddress.h"
#include "models/ModbusDevice.h"
#include "orbisane_app_export.h"
#include "services/GatewayLink.h"
#include "views/forms/FormTable.h"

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
using HandedDevices = std::shared_ptr<std::vector<ModbusDevice>>;

// The outlined "Configure Devices (n)" button of an interface form: n follows the project's list while
// the dialog is open; pressing it opens the dialog, and every list the dialog hands back is reported
// as the change of the row (the row's write takes it from `handed`).
ORBISANE_APP_EXPORT forms::Control modbusDevicesButton(const forms::LiveFormContext& context,
                                                       std::string interfaceKey, InterfaceDevices devicesOf,
                                                       OpenModbusDevices open, HandedDevices handed);

// The value and command ids that the Modbus interfaces other than this one use.
ORBISANE_APP_EXPORT std::set<std::string> modbusIdsOfOtherInterfaces(const EngineBlockHolders& engines,
                                                                     const std::string& interfaceKey);

// The button's row of a record whose devices are `member`: it stores the handed list, reported alone.
template <class Record>
forms::FormRow<Record> modbusDevicesRow(ReadOnly<std::vector<ModbusDevice>> Record::*member,
                                        forms::Control button, HandedDevices handed, std::string help) {
  forms::FormRow<Record> row =
      forms::row(member, "Configure Devices", std::move(button), std::move(help)).named("configure-devices");
  row.read = {};
  row.write = [handed, member](const Record& record, const Json&) { return record.with(member, *handed); };
  row.edits = [](const Record&, const Record& next) {
    return FieldEdits{FieldEdit{"modbusDevices", Json(next.modbusDevices().size())}};
  };
  return row;
}

}  // namespace orbisane::views::modbus
