// The form of one serial port of the gateway (RS485 or RS232) and the Modbus RTU devices on it: one
// table for both ports, told apart by the port's key.
#include "views/modbus/SerialInterfacePropertiesForm.h"

#include <string>
#include <utility>
#include <vector>

#include "models/SerialInterfaceSettings.h"
#include "views/forms/Controls.h"
#include "views/forms/DialogOpener.h"
#include "views/forms/EngineForm.h"
#include "views/forms/PropertyFormRegistry.h"
#include "views/modbus/ModbusDevicesDialog.h"

namespace orbisane::views::modbus {

namespace {

using R = SerialInterfaceSettings;

constexpr const char* kGeneralHelp =
    "Click any field below to see what it does - this configurator doesn't run a live serial connection "
    "itself, so these are the settings that apply once the gateway is deployed.";
constexpr const char* kDeviceHelp =
    "The serial device of this bus on the deployed gateway, for example /dev/ttyS0 for RS485 and "
    "/dev/ttyS3 for RS232. Left blank, the bus's default device is used.";
constexpr const char* kBaudHelp =
    "The Modbus RTU baud rate of this bus. Every device on the bus must be set to the same rate, or "
    "nothing reads back correctly.";
constexpr const char* kDataBitsHelp =
    "The Modbus RTU data bits of this bus. 8 is standard; change it only when the device's manual says so.";
constexpr const char* kParityHelp =
    "The Modbus RTU parity of this bus. It must match every device on the bus exactly.";
constexpr const char* kStopBitsHelp =
    "The Modbus RTU stop bits of this bus. They must match every device on the bus exactly.";
constexpr const char* kDevicesHelp =
    "Opens the Modbus configuration of each device on this bus: add a device by its slave id, pick a "
    "profile or start blank, and set up its datapoints; each datapoint can publish to a KNX group "
    "address once the gateway's Modbus master reads it.";

// The port a form shows: its key, the title of its texts and where the project holds it.
struct Port {
  const char* key;    // "rs485"
  const char* title;  // "RS485"
  const char* deviceHint;
  R EngineBlockHolders::*holder;
};

constexpr Port kRs485{"rs485", "RS485", "/dev/ttyS0", &EngineBlockHolders::rs485};
constexpr Port kRs232{"rs232", "RS232", "/dev/ttyS3", &EngineBlockHolders::rs232};

std::vector<forms::Option> numbered(std::initializer_list<int> values) {
  std::vector<forms::Option> options;
  for (const int value : values) options.push_back({Json(value), std::to_string(value)});
  return options;
}

// A stored value outside the menu shows as itself until the user picks; an empty parity too.
forms::Control menu(std::vector<forms::Option> options) {
  return forms::dropdown(std::move(options), {}, forms::EmptyStored::KeptAsOther);
}

forms::FormTable<R> serialTable(const forms::LiveFormContext& context, const Port& port,
                                const OpenModbusDevices& openDevices) {
  using namespace forms;
  const std::string title = port.title;
  const auto holder = port.holder;
  InterfaceDevices devices = [holder](const EngineBlockHolders& engines) -> const std::vector<ModbusDevice>& {
    return (engines.*holder).modbusDevices();
  };
  return {
      row(&R::enabled, title + " Enabled", enabledBox(title), "").named("enabled"),
      row(&R::label, "Label", textField(), ""),
      section("SERIAL PORT"),
      row(&R::devicePath, "Linux Device", textField(), kDeviceHelp).hint(port.deviceHint),
      row(&R::baudRate, "Baud Rate", menu(numbered({2400, 9600, 19200, 38400, 57600, 115200, 1500000})),
          kBaudHelp),
      row(&R::dataBits, "Data Bits", menu(numbered({7, 8})), kDataBitsHelp),
      row(&R::parity, "Parity", menu({{"none", "None"}, {"even", "Even"}, {"odd", "Odd"}}), kParityHelp),
      row(&R::stopBits, "Stop Bits", menu(numbered({1, 2})), kStopBitsHelp),
      modbusDevicesRow<R>(&R::modbusDevices, context, port.key, devices, openDevices, kDevicesHelp),
  };
}

template <auto Holder>
forms::PropertyFormFactory portForm(const Port& port, OpenModbusDevices openDevices) {
  return forms::engineForm<Holder>(
      {std::string("serial-properties-") + port.key, std::string(port.title) + " Interface", kGeneralHelp},
      [&port, openDevices = std::move(openDevices)](const forms::LiveFormContext& context) {
        return serialTable(context, port, openDevices);
      });
}

}  // namespace

forms::PropertyFormFactory serialInterfacePropertiesForm(OpenModbusDevices openDevices) {
  forms::PropertyFormFactory rs485 = portForm<&EngineBlockHolders::rs485>(kRs485, openDevices);
  forms::PropertyFormFactory rs232 = portForm<&EngineBlockHolders::rs232>(kRs232, openDevices);
  // The RS485 node is "server-interface:rs485"; any other port is RS232.
  return [rs485 = std::move(rs485), rs232 = std::move(rs232)](const forms::PropertyFormSite& site) {
    return site.nodeId.endsWith(QStringLiteral(":rs485")) ? rs485(site) : rs232(site);
  };
}

// The serial ports' form of the properties pane: its "Configure Devices" button opens the devices dialog
// modally.
namespace {

const bool registered = forms::registerPropertyForm("SerialInterfacePropertiesForm", [] {
  return serialInterfacePropertiesForm(forms::openModally<ModbusDevicesDialog>);
});

}  // namespace

}  // namespace orbisane::views::modbus
