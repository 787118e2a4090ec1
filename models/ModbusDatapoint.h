#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "core/Identifiers.h"
#include "models/TableRecord.h"

namespace orbisane {

// One register or coil of a Modbus device that the gateway reads and publishes as a value of its own
// (optionally also on a KNX group address). The code fields keep any text: only the devices dialog
// limits them to its lists. A value of the wrong JSON kind fails the read; a missing id gets a new one.
struct ModbusDatapoint : TableRecord<ModbusDatapoint, UnknownKeys::KeptAfter> {
  ReadOnly<std::string> id;
  ReadOnly<std::string> name;
  ReadOnly<std::string> address{"0x0000"};  // "0x" and hexadecimal digits, or a decimal number, as typed
  ReadOnly<std::string> readFunction{"3"};
  ReadOnly<std::string> writeFunction{"none"};
  ReadOnly<std::string> dataType{"uint16"};
  ReadOnly<std::int64_t> registerCount{1};          // not normalised when read (normalizeModbusRegisterCount)
  ReadOnly<std::optional<std::int64_t>> bitNumber;  // for "bit": the bit within the 16-bit register
  ReadOnly<double> scale{1.0};                      // stored for the gateway, which converts the raw value
  ReadOnly<double> offset{0.0};
  ReadOnly<std::string> unit;
  ReadOnly<bool> pollEnabled{true};
  ReadOnly<std::string> wordOrder{"abcd"};  // of a 32-bit value over its two registers
  ReadOnly<std::string> valueId;            // made once; empty: derived where needed (modbusDatapointValueId)
  ReadOnly<bool> publishToKnx{false};
  ReadOnly<std::string> knxGroupAddress;
  ReadOnly<std::string> knxDpt{"9.001"};  // also the type of the KNX write address
  ReadOnly<bool> publishOnChangeOnly{true};
  ReadOnly<double> publishMinDelta{0.0};
  ReadOnly<std::string> knxWriteGroupAddress;  // written only when set

  Json toJson() const;

  template <class R = ModbusDatapoint>
  static const auto& fields() {
    static const auto table = std::tuple{
        field("id", &R::id).freshWhenMissing(newModbusId),
        field("name", &R::name),
        field("address", &R::address),
        field("readFunction", &R::readFunction),
        field("writeFunction", &R::writeFunction),
        field("dataType", &R::dataType),
        field("registerCount", &R::registerCount),
        field("bitNumber", &R::bitNumber).writtenOnlyWhenSet(),
        field("scale", &R::scale),
        field("offset", &R::offset),
        field("unit", &R::unit),
        field("pollEnabled", &R::pollEnabled),
        field("wordOrder", &R::wordOrder),
        field("valueId", &R::valueId),
        field("publishToKnx", &R::publishToKnx),
        field("knxGroupAddress", &R::knxGroupAddress),
        field("knxDpt", &R::knxDpt),
        field("publishOnChangeOnly", &R::publishOnChangeOnly),
        field("publishMinDelta", &R::publishMinDelta),
        field("knxWriteGroupAddress", &R::knxWriteGroupAddress),
    };
    return table;
  }
};

// Instantiated once, in ModbusDatapoint.cpp.
extern template class TableRecord<ModbusDatapoint, UnknownKeys::KeptAfter>;

}  // namespace orbisane
