#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "models/TableRecord.h"
#include "models/ZigbeeValueIds.h"

namespace orbisane {

// An extra switching gang of a Zigbee switch: the gang at position i of the device's list is gang
// i + 3. Read strictly; a gang without an id gets a fresh one.
struct ZigbeeGang : TableRecord<ZigbeeGang, UnknownKeys::KeptAfter> {
  ReadOnly<std::string> id;
  ReadOnly<std::string> valueId;
  ReadOnly<bool> publishToKnx{false};
  ReadOnly<std::string> knxGroupAddress;

  // A new gang with its value id: a fresh id unless one is given.
  static ZigbeeGang make(std::string valueId, std::optional<std::string> id = std::nullopt,
                         bool publishToKnx = false, std::string knxGroupAddress = {}) {
    return ZigbeeGang{}
        .with(&ZigbeeGang::id, id ? std::move(*id) : newZigbeeGangId())
        .with(&ZigbeeGang::valueId, std::move(valueId))
        .with(&ZigbeeGang::publishToKnx, publishToKnx)
        .with(&ZigbeeGang::knxGroupAddress, std::move(knxGroupAddress));
  }

  template <class R = ZigbeeGang>
  static const auto& fields() {
    static const auto table = std::tuple{
        field("id", &R::id).freshWhenMissing(newZigbeeGangId),
        field("valueId", &R::valueId),
        field("publishToKnx", &R::publishToKnx),
        field("knxGroupAddress", &R::knxGroupAddress),
    };
    return table;
  }
};

// Instantiated once, in ZigbeeGang.cpp.
extern template class TableRecord<ZigbeeGang, UnknownKeys::KeptAfter>;

}  // namespace orbisane
