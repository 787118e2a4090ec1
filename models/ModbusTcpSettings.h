#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "models/BlockRecord.h"

namespace orbisane {

// The Modbus TCP devices that the gateway polls over the network (project key "modbusTcp"). The
// devices stay JSON maps until the Modbus editor owns them.
struct ModbusTcpSettings : BlockRecord<ModbusTcpSettings> {
  static constexpr std::string_view projectKey = "modbusTcp";

  ReadOnly<bool> enabled;
  ReadOnly<std::string> label;
  ReadOnly<Json> modbusDevices{Json::array()};

  static const auto& fields() {
    using R = ModbusTcpSettings;
    static const auto table = std::tuple{
        field("enabled", &R::enabled).savedAtOnce(),
        field("label", &R::label),
        field("modbusDevices", &R::modbusDevices),
    };
    return table;
  }
};

}  // namespace orbisane
