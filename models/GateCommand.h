#pragma once

#include <array>
#include <string>
#include <string_view>
#include <tuple>

#include "models/TableRecord.h"
#include "models/TextMap.h"

namespace orbisane {

// A kind of pulse command: its id, its label and the parameter that must be set.
struct GateCommandKind {
  std::string_view id;
  std::string_view label;
  std::string_view parameter;
};

inline constexpr std::array<GateCommandKind, 3> kGateCommandKinds = {{
    {"knx-send-bit-dpt-1", "Write KNX Bit (switch a relay)", "groupAddress"},
    {"modbus-write-value", "Write Modbus Value (switch a relay)", "modbusValueId"},
    {"modbus-run-command", "Run Modbus Command", "modbusCommandId"},
}};

// The pulse command of one gate button. Read very tolerantly: a command id that is none of the three
// kinds reads as "knx-send-bit-dpt-1"; "parameters" that is not an object gives none, and every
// parameter value is kept in its text form (null as the empty text). The default command (a KNX bit
// with no parameters) stands for a button without a command.
struct GateCommand : TableRecord<GateCommand, UnknownKeys::KeptAfter> {
  static constexpr ReadMode readMode = ReadMode::Lenient;

  ReadOnly<std::string> commandId{"knx-send-bit-dpt-1"};
  ReadOnly<TextMap> parameters;

  // The parameter of its kind is present and not empty.
  bool isSet() const;

  static bool isKind(const std::string& value);

  template <class R = GateCommand>
  static const auto& fields() {
    static const auto table = std::tuple{
        field("commandId", &R::commandId).acceptedWhen(isKind),
        field("parameters", &R::parameters).readAs(ReadMode::Tolerant),
    };
    return table;
  }
};

// Instantiated once, in GateCommand.cpp.
extern template class TableRecord<GateCommand, UnknownKeys::KeptAfter>;

}  // namespace orbisane
