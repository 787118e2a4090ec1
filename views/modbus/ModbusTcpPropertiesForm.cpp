// The form of the gateway's Modbus TCP interface: its switch, label and the devices on the network.
#include "views/modbus/ModbusTcpPropertiesForm.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "models/ModbusTcpSettings.h"
#include "views/forms/Controls.h"
#include "views/forms/DialogOpener.h"
#include "views/forms/EngineFormWith.h"
#include "views/forms/PropertyFormRegistry.h"
#include "views/modbus/ModbusDevicesDialog.h"

namespace orbisane::views::modbus {

namespace {

using R = ModbusTcpSettings;

constexpr const char* kGeneralHelp =
    "Modbus devices on the network (host and port per device). Click a field to see what it does.";
constexpr const char* kEnabledHelp =
    "Turns Modbus TCP polling on or off for the whole project. Off: no TCP device is contacted.";
constexpr const char* kLabelHelp =
    "A name for this interface in the Configurator. It is not used by the gateway.";
constexpr const char* kDevicesHelp =
    "Add each Modbus TCP device with its IP address (Host), TCP port (502 unless the device says "
    "otherwise), Unit ID, timeout and retries, then give it datapoints. The Test Read button asks the "
    "gateway to read one register from the device right now.";

forms::FormTable<R> tcpTable(const forms::LiveFormContext& context, const OpenModbusDevices& openDevices) {
  using namespace forms;
  // Reads the devices from whichever holders it is given at call time, so it captures nothing. The
  // written return type matters: with a deduced one the lambda would return a copy of the vector
  // instead of a reference to the list itself.
  InterfaceDevices devices = [](const EngineBlockHolders& engines) -> const std::vector<ModbusDevice>& {
    return engines.modbusTcp.modbusDevices();
  };
  // The key "modbus-tcp" ties the devices row to this interface, where the serial form passes
  // "rs485" or "rs232".
  return {
      row(&R::enabled, "Enabled", enabledBox("Modbus TCP"), kEnabledHelp).named("enabled"),
      row(&R::label, "Label", textField(), kLabelHelp),
      modbusDevicesRow<R>(&R::modbusDevices, context, "modbus-tcp", devices, openDevices, kDevicesHelp),
  };
}

}  // namespace

forms::PropertyFormFactory modbusTcpPropertiesForm(OpenModbusDevices openDevices) {
  // tcpTable is passed uncalled because it needs a live form context, which does not exist yet at
  // this point. The opener travels along to become its second argument.
  return forms::engineFormWith<&EngineBlockHolders::modbusTcp>(
      {"modbus-tcp-properties", "Modbus TCP", kGeneralHelp}, tcpTable, std::move(openDevices));
}

// The Modbus TCP form of the properties pane: its "Configure Devices" button opens the devices dialog
// modally.
namespace {

// The constant exists for its initialiser, which registers the form during static initialisation
// without a call from elsewhere. The table needs only an opener, so the dialog class is chosen
// here.
const bool registered = forms::registerPropertyForm("ModbusTcpPropertiesForm", [] {
  return modbusTcpPropertiesForm(forms::openModally<ModbusDevicesDialog>);
});

}  // namespace

}  // namespace orbisane::views::modbus
