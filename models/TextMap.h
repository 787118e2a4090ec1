#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Json.h"

namespace orbisane {

// A JSON object of texts in its stored order (value key to group address, parameter name to value).
// Read from any object: every value in its text form (5 gives "5"), null as the empty text.
struct TextMap {
  std::vector<std::pair<std::string, std::string>> entries;

  static TextMap fromJson(const Json& map);
  Json toJson() const;

  // The text under the key, or the empty text.
  std::string at(std::string_view key) const;
  bool contains(std::string_view key) const;
  // A copy with the key set to the text (in place when it is there, appended when not).
  TextMap with(std::string_view key, std::string text) const;
  TextMap without(std::string_view key) const;

  bool operator==(const TextMap&) const = default;
};

}  // namespace orbisane
