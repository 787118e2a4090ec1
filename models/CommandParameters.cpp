/*
 * Converts a command's parameters between a JSON object and an ordered list of key and text pairs,
 * which find scans from the front.
 */
#include "models/CommandParameters.h"

#include "utils/JsonRead.h"

namespace orbisane {

CommandParameters CommandParameters::fromJson(const Json& map) {
  CommandParameters parameters;
  for (const auto& [key, value] : map.items())
    parameters.entries.emplace_back(key, value.is_null() ? std::string() : textOfValue(value));
  return parameters;
}

Json CommandParameters::toJson() const {
  Json map = Json::object();
  // A key listed twice ends with its last value here, while find gives the first.
  for (const auto& [key, value] : entries) map[key] = value;
  return map;
}

const std::string* CommandParameters::find(std::string_view key) const {
  for (const auto& [own, value] : entries) {
    if (own == key) return &value;
  }
  return nullptr;
}

}  // namespace orbisane
