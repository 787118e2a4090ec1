#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "models/ModbusDevice.h"
#include "models/TableRecord.h"

namespace orbisane {

// The Modbus TCP devices that the gateway polls over the network, each with its own host, port and
// unit id (project key "modbusTcp"). A value of the wrong JSON kind fails the read. Switching the
// interface on or off saves at once.
struct ModbusTcpSettings : TableRecord<ModbusTcpSettings, UnknownKeys::KeptAfter> {
  static constexpr std::string_view projectKey = "modbusTcp";

  ReadOnly<bool> enabled;
  ReadOnly<std::string> label;
  ReadOnly<std::vector<ModbusDevice>> modbusDevices;

  // The block "modbus-tcp" under "systemFunctions" of the deploy payload: the label, the Modbus
  // mode "tcp-master" and the devices as in the project file.
  Json toDeployJson() const;

  template <class R = ModbusTcpSettings>
  static const auto& fields() {
    static const auto table = std::tuple{
        field("enabled", &R::enabled).savedAtOnce(),
        field("label", &R::label),
        field("modbusDevices", &R::modbusDevices),
    };
    return table;
  }
};

// Instantiated once, in ModbusTcpSettings.cpp.
extern template class TableRecord<ModbusTcpSettings, UnknownKeys::KeptAfter>;

}  // namespace orbisane
