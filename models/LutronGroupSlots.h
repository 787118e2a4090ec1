#pragma once

#include <string>
#include <string_view>

#include "core/Json.h"

namespace orbisane {

// The KNX group addresses of a Lutron KNX output or key, by slot key ("switch", "feedback", "dim",
// ...), in the order stored. A slot that is missing or holds an empty text has no address. Read from a
// JSON object: keys that are not texts are taken as their text, values trimmed when they are texts
// and empty otherwise.
class LutronGroupSlots {
 public:
  LutronGroupSlots() = default;

  static LutronGroupSlots fromJson(const Json& map);
  Json toJson() const { return slots_; }

  // The address of the slot; empty when it has none.
  std::string address(std::string_view slot) const;
  // A copy with the slot set to the trimmed address; an empty address is kept as an empty entry.
  LutronGroupSlots with(std::string_view slot, std::string_view address) const;

  bool operator==(const LutronGroupSlots&) const = default;

 private:
  Json slots_ = Json::object();
};

}  // namespace orbisane
