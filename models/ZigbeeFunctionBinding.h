#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "models/TableRecord.h"
#include "models/ZigbeeValueIds.h"

namespace orbisane {

// A function that the gateway learned for a Zigbee device: its name and the kind of its value as
// the gateway reported them. Read strictly; a binding without an id gets a fresh one.
struct ZigbeeFunctionBinding : TableRecord<ZigbeeFunctionBinding, UnknownKeys::KeptAfter> {
  ReadOnly<std::string> id;
  ReadOnly<std::string> function;
  ReadOnly<std::string> type;
  ReadOnly<std::string> valueId;
  ReadOnly<bool> publishToKnx{false};
  ReadOnly<std::string> knxGroupAddress;

  // A new binding: a fresh id unless one is given.
  static ZigbeeFunctionBinding make(std::string function, std::string type, std::string valueId,
                                    std::optional<std::string> id = std::nullopt, bool publishToKnx = false,
                                    std::string knxGroupAddress = {}) {
    using R = ZigbeeFunctionBinding;
    return R{}
        .with(&R::id, id ? std::move(*id) : newZigbeeFunctionBindingId())
        .with(&R::function, std::move(function))
        .with(&R::type, std::move(type))
        .with(&R::valueId, std::move(valueId))
        .with(&R::publishToKnx, publishToKnx)
        .with(&R::knxGroupAddress, std::move(knxGroupAddress));
  }

  template <class R = ZigbeeFunctionBinding>
  static const auto& fields() {
    static const auto table = std::tuple{
        field("id", &R::id).freshWhenMissing(newZigbeeFunctionBindingId),
        field("function", &R::function),
        field("type", &R::type),
        field("valueId", &R::valueId),
        field("publishToKnx", &R::publishToKnx),
        field("knxGroupAddress", &R::knxGroupAddress),
    };
    return table;
  }
};

// Instantiated once, in ZigbeeFunctionBinding.cpp.
extern template class TableRecord<ZigbeeFunctionBinding, UnknownKeys::KeptAfter>;

}  // namespace orbisane
