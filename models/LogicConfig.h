#pragma once

#include <utility>

#include "core/Json.h"

namespace orbisane {

// The settings object of a Logic Studio block: the keys of its type's defaults first, then any
// further keys, each value as stored (a Command block keeps its parameters as the text of a JSON
// object). Read from an object only; anything else fails the read of the block.
struct LogicConfig {
  Json values = Json::object();

  static LogicConfig fromJson(const Json& map) { return LogicConfig{map}; }
  Json toJson() const { return values; }

  // The defaults overlaid by these values: the default keys in their order (a stored value in the
  // place of its default), then the stored keys that are no defaults, in stored order.
  LogicConfig over(Json defaults) const {
    for (const auto& [key, value] : values.items()) defaults[key] = value;
    return LogicConfig{std::move(defaults)};
  }

  // The same keys in the same order with the same values of the same kinds: an integer 7 and a real
  // 7.0 differ, as they do in the project file.
  bool operator==(const LogicConfig& other) const { return values.dump() == other.values.dump(); }
};

}  // namespace orbisane
