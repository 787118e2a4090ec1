#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "models/ModbusDevice.h"
#include "models/TableRecord.h"

namespace orbisane {

// One serial port of the gateway with the Modbus RTU devices on it: the same record serves the
// project keys "rs485" and "rs232". It limits no value (only the form offers fixed choices); a value
// of the wrong JSON kind fails the read. Switching the port on or off saves at once.
struct SerialInterfaceSettings : TableRecord<SerialInterfaceSettings, UnknownKeys::KeptAfter> {
  static constexpr std::string_view rs485ProjectKey = "rs485";
  static constexpr std::string_view rs232ProjectKey = "rs232";

  ReadOnly<bool> enabled;
  ReadOnly<std::string> label;
  ReadOnly<std::string> devicePath;
  ReadOnly<std::int64_t> baudRate{9600};
  ReadOnly<std::int64_t> dataBits{8};
  ReadOnly<std::string> parity{"none"};
  ReadOnly<std::int64_t> stopBits{1};
  ReadOnly<std::vector<ModbusDevice>> modbusDevices;

  // The port's block under "systemFunctions" of the deploy payload: the settings without "enabled",
  // the Modbus mode "rtu-master" and the devices as in the project file.
  Json toDeployJson() const;

  template <class R = SerialInterfaceSettings>
  static const auto& fields() {
    static const auto table = std::tuple{
        field("enabled", &R::enabled).savedAtOnce(),
        field("label", &R::label),
        field("devicePath", &R::devicePath),
        field("baudRate", &R::baudRate),
        field("dataBits", &R::dataBits),
        field("parity", &R::parity),
        field("stopBits", &R::stopBits),
        field("modbusDevices", &R::modbusDevices),
    };
    return table;
  }
};

// Instantiated once, in SerialInterfaceSettings.cpp.
extern template class TableRecord<SerialInterfaceSettings, UnknownKeys::KeptAfter>;

}  // namespace orbisane
