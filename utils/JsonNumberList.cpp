/*
 * Reads the list under a key as 64-bit integers, giving none without a list and throwing at the
 * first entry that is not a number.
 */
#include "utils/JsonNumberList.h"

namespace orbisane {

std::optional<std::vector<std::int64_t>> wholeNumberList(const JsonFields& map, std::string_view key) {
  // Wrapped anew so that strict reading applies whatever mode the caller's fields use.
  const Json* list = JsonFields(map.map(), ReadMode::Strict).list(key);
  if (list == nullptr) return std::nullopt;
  std::vector<std::int64_t> numbers;
  numbers.reserve(list->size());
  for (const Json& entry : *list) {
    if (!entry.is_number()) {
      throw JsonTypeError("Every entry of \"" + std::string(key) + "\" must be a number, not " +
                          jsonKindName(entry) + ".");
    }
    numbers.push_back(saturatingInteger<std::int64_t>(entry));
  }
  return numbers;
}

}  // namespace orbisane
