/*
 * Converts between a JSON object and a vector of pairs, so entries keep the order they were added
 * in and each lookup scans from the front. Edits are made on a copy, leaving the source map
 * unchanged.
 */
#include "models/TextMap.h"

#include <algorithm>

#include "utils/JsonRead.h"

namespace orbisane {

TextMap TextMap::fromJson(const Json& map) {
  TextMap read;
  if (!map.is_object()) return read;
  for (const auto& [key, value] : map.items()) {
    read.entries.emplace_back(key, value.is_null() ? std::string() : textOfValue(value));
  }
  return read;
}

Json TextMap::toJson() const {
  Json map = Json::object();
  // Assigning by key leaves one member per key: were a key in entries twice, its last text would
  // win here, while at returns the first.
  for (const auto& [key, text] : entries) map[key] = text;
  return map;
}

std::string TextMap::at(std::string_view key) const {
  const auto it = std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.first == key; });
  // A missing key and a key with an empty text look the same here; contains tells them apart.
  return it == entries.end() ? std::string() : it->second;
}

bool TextMap::contains(std::string_view key) const {
  return std::any_of(entries.begin(), entries.end(), [&](const auto& e) { return e.first == key; });
}

TextMap TextMap::with(std::string_view key, std::string text) const {
  TextMap copy = *this;
  const auto it =
      std::find_if(copy.entries.begin(), copy.entries.end(), [&](const auto& e) { return e.first == key; });
  if (it == copy.entries.end()) {
    copy.entries.emplace_back(std::string(key), std::move(text));
  } else {
    it->second = std::move(text);
  }
  return copy;
}

TextMap TextMap::without(std::string_view key) const {
  TextMap copy = *this;
  std::erase_if(copy.entries, [&](const auto& e) { return e.first == key; });
  return copy;
}

}  // namespace orbisane
