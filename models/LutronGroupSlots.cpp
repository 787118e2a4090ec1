/*
 * Reads, looks up and copies slot addresses held in one JSON object; an input that is no object
 * gives no slots.
 */
#include "models/LutronGroupSlots.h"

#include "utils/Text.h"

namespace orbisane {

LutronGroupSlots LutronGroupSlots::fromJson(const Json& map) {
  LutronGroupSlots slots;
  if (!map.is_object()) return slots;
  for (const auto& [key, value] : map.items()) {
    // {"switch": " 1/2/3 ", "dim": 5} becomes "1/2/3" and an empty text, so address() can read
    // every entry as a text.
    slots.slots_[key] = value.is_string() ? text::trim(value.get_ref<const std::string&>()) : std::string();
  }
  return slots;
}

std::string LutronGroupSlots::address(std::string_view slot) const {
  const auto found = slots_.find(slot);
  return found == slots_.end() ? std::string() : found->get<std::string>();
}

LutronGroupSlots LutronGroupSlots::with(std::string_view slot, std::string_view address) const {
  LutronGroupSlots copy = *this;
  copy.slots_[std::string(slot)] = text::trim(address);
  return copy;
}

}  // namespace orbisane
