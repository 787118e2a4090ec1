#pragma once

#include <string>
#include <tuple>

#include "models/LutronGroupSlots.h"
#include "models/TableRecord.h"

namespace orbisane {

// A virtual KNX output: makes a Lutron light or shade controllable from KNX like an actuator and
// reports its state back. Slots of a light: "switch", "feedback", "dim", "value", "valueFeedback"; of
// a shade: "move", "stop", "dim", "value", "valueFeedback". Texts are read trimmed.
struct LutronKnxOutput : TableRecord<LutronKnxOutput, UnknownKeys::KeptAfter> {
  static constexpr ReadMode readMode = ReadMode::Loose;

  ReadOnly<std::string> id;  // unique among the outputs and keys: "knx-output-" and a number
  ReadOnly<std::string> name;
  ReadOnly<std::string> deviceId;  // the id of a LutronDevice
  ReadOnly<LutronGroupSlots> groups;

  // A copy with the slot's address set (trimmed; an empty one is kept as an empty entry).
  LutronKnxOutput withGroup(std::string_view slot, std::string_view address) const {
    return with(&LutronKnxOutput::groups, groups().with(slot, address));
  }

  template <class R = LutronKnxOutput>
  static const auto& fields() {
    static const auto table = std::tuple{field("id", &R::id), field("name", &R::name),
                                         field("deviceId", &R::deviceId), field("groups", &R::groups)};
    return table;
  }
};

// Instantiated once, in LutronKnxOutput.cpp.
extern template class TableRecord<LutronKnxOutput, UnknownKeys::KeptAfter>;

}  // namespace orbisane
