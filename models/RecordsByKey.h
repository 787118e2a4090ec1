#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Json.h"

namespace orbisane {

// A JSON object of records under text keys, in their stored order (a gate's command per button).
// Read from any object: the members that are objects, each by Item::fromJson; others are left out.
template <class Item>
struct RecordsByKey {
  using SharedWhenHeld = void;  // a record's copies share it (see models/RecordFields.h)
  std::vector<std::pair<std::string, Item>> entries;

  static RecordsByKey fromJson(const Json& map) {
    RecordsByKey read;
    if (!map.is_object()) return read;
    for (const auto& [key, value] : map.items()) {
      if (value.is_object()) read.entries.emplace_back(key, Item::fromJson(value));
    }
    return read;
  }

  Json toJson() const {
    Json map = Json::object();
    for (const auto& [key, item] : entries) map[key] = item.toJson();
    return map;
  }

  // The item under the key, or nullptr. Valid as long as this map lives.
  const Item* find(std::string_view key) const {
    const auto it =
        std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.first == key; });
    return it == entries.end() ? nullptr : &it->second;
  }

  // A copy with the item under the key (in place when it is there, appended when not).
  RecordsByKey with(std::string_view key, Item item) const {
    RecordsByKey copy = *this;
    const auto it =
        std::find_if(copy.entries.begin(), copy.entries.end(), [&](const auto& e) { return e.first == key; });
    if (it == copy.entries.end()) {
      copy.entries.emplace_back(std::string(key), std::move(item));
    } else {
      it->second = std::move(item);
    }
    return copy;
  }

  bool operator==(const RecordsByKey&) const = default;
};

}  // namespace orbisane
