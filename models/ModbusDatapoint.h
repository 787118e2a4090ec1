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
  std::string id;
  std::string name;
  std::string address = "0x0000";  // "0x" and hexadecimal digits, or a decimal number, as typed
  std::string readFunction = "3";
  std::string writeFunction = "none";
  std::string dataType = "uint16";
  std::int64_t registerCount = 1;         // not normalised when read (normalizeModbusRegisterCount)
  std::optional<std::int64_t> bitNumber;  // for "bit": the bit within the 16-bit register
  double scale = 1.0;                     // stored for the gateway, which converts the raw value
  double offset = 0.0;
  std::string unit;
  bool pollEnabled = true;
  std::string wordOrder = "abcd";  // of a 32-bit value over its two registers
  std::string valueId;             // made once; empty: derived where needed (modbusDatapointValueId)
  bool publishToKnx = false;
  std::string knxGroupAddress;
  std::string knxDpt = "9.001";  // also the type of the KNX write address
  bool publishOnChangeOnly = true;
  double publishMinDelta = 0.0;
  std::string knxWriteGroupAddress;  // written only when set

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
