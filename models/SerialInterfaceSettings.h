#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "models/BlockRecord.h"

namespace orbisane {

// One serial port of the gateway with the Modbus RTU devices on it: the same record serves the
// project keys "rs485" and "rs232". The devices stay JSON maps until the Modbus editor owns them.
struct SerialInterfaceSettings : BlockRecord<SerialInterfaceSettings> {
  static constexpr std::string_view rs485ProjectKey = "rs485";
  static constexpr std::string_view rs232ProjectKey = "rs232";

  ReadOnly<bool> enabled;
  ReadOnly<std::string> label;
  ReadOnly<std::string> devicePath;
  ReadOnly<int> baudRate{9600};
  ReadOnly<int> dataBits{8};
  ReadOnly<std::string> parity{"none"};
  ReadOnly<int> stopBits{1};
  ReadOnly<Json> modbusDevices{Json::array()};

  static const auto& fields() {
    using R = SerialInterfaceSettings;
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

}  // namespace orbisane
