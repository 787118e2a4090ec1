#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "models/TableRecord.h"

namespace orbisane {

// One live value source of the power flow manager. It keeps all four addresses whatever its
// protocol; nothing checks their form. Read strictly; the protocol keeps any text. A missing or null
// unit takes the unit of the signal's slot.
struct FlowSignal : TableRecord<FlowSignal, UnknownKeys::KeptAfter> {
  ReadOnly<std::string> protocol{"knx"};  // "knx", "modbus", "mqtt" or "gewiss"
  ReadOnly<std::string> groupAddress;
  ReadOnly<std::string> modbusRegister;
  ReadOnly<std::string> mqttTopic;
  ReadOnly<std::string> gewissAddress;
  ReadOnly<std::string> unit;

  // The default signal of a slot: protocol "knx", no addresses, the slot's unit.
  static FlowSignal slot(std::string_view unit);

  using TableRecord::fromJson;
  static FlowSignal fromJson(const Json& map, std::string_view defaultUnit);
  // Read in a slot whose default signal is given: its unit is the default unit.
  static FlowSignal fromJson(const Json& map, const FlowSignal& slotDefault);

  template <class R = FlowSignal>
  static const auto& fields() {
    static const auto table = std::tuple{
        field("protocol", &R::protocol),
        field("groupAddress", &R::groupAddress),
        field("modbusRegister", &R::modbusRegister),
        field("mqttTopic", &R::mqttTopic),
        field("gewissAddress", &R::gewissAddress),
        field("unit", &R::unit),
    };
    return table;
  }
};

// Instantiated once, in FlowSignal.cpp.
extern template class TableRecord<FlowSignal, UnknownKeys::KeptAfter>;

}  // namespace orbisane
