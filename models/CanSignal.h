#pragma once

#include <string>
#include <tuple>

#include "core/Identifiers.h"
#include "models/TableRecord.h"

namespace orbisane {

// One value that the gateway decodes from received CAN frames: value = raw × scale + offset. A value
// of the wrong JSON kind fails the read; a missing id gets a new one. The data type and byte order
// keep any text.
struct CanSignal : TableRecord<CanSignal, UnknownKeys::KeptAfter> {
  ReadOnly<std::string> id;
  ReadOnly<std::string> name{"CAN signal"};
  ReadOnly<std::string> canId;  // hexadecimal text ("351", "18FF50E5"); empty: not offered for binding
  // "uint8", "int8", "uint16", "int16", "uint32", "int32", "float32", "bit"
  ReadOnly<std::string> dataType{"uint16"};
  ReadOnly<int> startByte{0};                 // 0 ... 7
  ReadOnly<int> bitIndex{0};                  // 0 ... 7, for "bit"
  ReadOnly<std::string> byteOrder{"little"};  // or "big"
  ReadOnly<double> scale{1.0};
  ReadOnly<double> offset{0.0};
  ReadOnly<std::string> unit;
  ReadOnly<std::string> valueId;  // the user's value id; empty: effectiveValueId derives one
  ReadOnly<bool> publishToKnx{false};
  ReadOnly<std::string> knxGroupAddress;
  ReadOnly<std::string> knxDpt{"9.001"};

  // The id under which the signal's value is bound: valueId when set, else "can:" + the slug of the
  // name (of the id when the name is empty).
  std::string effectiveValueId() const;

  // The width of the data type in bytes: 1, 2 or 4 (any other text counts as 1).
  static int byteWidthOf(const std::string& dataType);

  template <class R = CanSignal>
  static const auto& fields() {
    static const auto table = std::tuple{
        field("id", &R::id).freshWhenMissing(newCanSignalId),
        field("name", &R::name),
        field("canId", &R::canId),
        field("dataType", &R::dataType),
        field("startByte", &R::startByte).clampedTo(0, 7),
        field("bitIndex", &R::bitIndex).clampedTo(0, 7),
        field("byteOrder", &R::byteOrder),
        field("scale", &R::scale),
        field("offset", &R::offset),
        field("unit", &R::unit),
        field("valueId", &R::valueId),
        field("publishToKnx", &R::publishToKnx),
        field("knxGroupAddress", &R::knxGroupAddress),
        field("knxDpt", &R::knxDpt),
    };
    return table;
  }
};

// Instantiated once, in CanSignal.cpp.
extern template class TableRecord<CanSignal, UnknownKeys::KeptAfter>;

}  // namespace orbisane
