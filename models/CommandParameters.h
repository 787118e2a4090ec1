#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/Json.h"

namespace orbisane {

// The parameter values of a chosen system command, one text per parameter key, in the order stored.
// Read from an object: null becomes the empty text, a number or boolean its JSON text (5 gives "5"),
// a text stays as it is.
struct CommandParameters {
  std::vector<std::pair<std::string, std::string>> entries;

  static CommandParameters fromJson(const Json& map);
  Json toJson() const;

  // The value of the key, or nullptr.
  const std::string* find(std::string_view key) const;

  bool operator==(const CommandParameters&) const = default;
};

}  // namespace orbisane
