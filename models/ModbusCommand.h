#pragma once

#include <string>
#include <tuple>

#include "core/Identifiers.h"
#include "models/TableRecord.h"

namespace orbisane {

// A fixed write of register or coil values that other parts of the project trigger by its command
// id. A value of the wrong JSON kind fails the read; a missing id gets a new one.
struct ModbusCommand : TableRecord<ModbusCommand, UnknownKeys::KeptAfter> {
  ReadOnly<std::string> id;
  ReadOnly<std::string> name;
  ReadOnly<std::string> functionCode{"6"};       // "5", "6", "15" or "16"
  ReadOnly<std::string> startAddress{"0x0000"};  // written like a datapoint address
  ReadOnly<std::string> values;                  // comma-separated, each "0x…" or decimal
  ReadOnly<std::string> commandId;               // made once (modbusCommandId)

  template <class R = ModbusCommand>
  static const auto& fields() {
    static const auto table = std::tuple{
        field("id", &R::id).freshWhenMissing(newModbusId),
        field("name", &R::name),
        field("functionCode", &R::functionCode),
        field("startAddress", &R::startAddress),
        field("values", &R::values),
        field("commandId", &R::commandId),
    };
    return table;
  }
};

// Instantiated once, in ModbusCommand.cpp.
extern template class TableRecord<ModbusCommand, UnknownKeys::KeptAfter>;

}  // namespace orbisane
