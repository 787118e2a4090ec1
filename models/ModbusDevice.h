#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "core/Identifiers.h"
#include "models/ModbusCommand.h"
#include "models/ModbusDatapoint.h"
#include "models/TableRecord.h"

namespace orbisane {

// One Modbus device on the RS485 or RS232 port (RTU) or on the network (TCP), with its datapoints
// and commands in the user's order. The energy managers refer to it by id. A value of the wrong JSON
// kind fails the read; a missing id gets a new one. "host" is written only when set, and "port" when
// there is a host or the port is not 502, so a serial device carries neither.
struct ModbusDevice : TableRecord<ModbusDevice, UnknownKeys::KeptAfter> {
  static constexpr int kDefaultPort = 502;

  ReadOnly<std::string> id;
  ReadOnly<std::string> name;
  ReadOnly<std::string> driverId{"generic"};  // the profile that last filled it, or "custom"
  ReadOnly<std::int64_t> slaveId{1};          // slave address (RTU) or unit id (TCP)
  ReadOnly<bool> enabled{true};
  ReadOnly<std::int64_t> timeoutMs{1000};
  ReadOnly<std::int64_t> retries{2};
  ReadOnly<std::vector<ModbusDatapoint>> datapoints;
  ReadOnly<std::vector<ModbusCommand>> commands;
  ReadOnly<std::string> host;  // TCP only
  ReadOnly<std::int64_t> port{kDefaultPort};

  Json toJson() const;

  template <class R = ModbusDevice>
  static const auto& fields() {
    static const auto table = std::tuple{
        field("id", &R::id).freshWhenMissing(newModbusId),
        field("name", &R::name),
        field("driverId", &R::driverId),
        field("slaveId", &R::slaveId),
        field("enabled", &R::enabled),
        field("timeoutMs", &R::timeoutMs),
        field("retries", &R::retries),
        field("datapoints", &R::datapoints),
        field("commands", &R::commands),
        field("host", &R::host),
        field("port", &R::port),
    };
    return table;
  }
};

// Instantiated once, in ModbusDevice.cpp.
extern template class TableRecord<ModbusDevice, UnknownKeys::KeptAfter>;

}  // namespace orbisane
