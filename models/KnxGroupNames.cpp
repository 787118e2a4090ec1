/*
 * Looks up group names by a linear search through a flat list of pairs, and converts such a list
 * to and from a JSON object.
 */
#include "models/KnxGroupNames.h"

#include <algorithm>

#include "utils/JsonRead.h"

namespace orbisane {

KnxGroupNameMap KnxGroupNames::names;

std::optional<std::string> KnxGroupNames::nameOf(std::string_view groupKey) {
  const auto it =
      std::find_if(names.begin(), names.end(), [&](const auto& entry) { return entry.first == groupKey; });
  return it == names.end() ? std::nullopt : std::optional(it->second);
}

Json KnxGroupNames::toJson() { return toJson(names); }

Json KnxGroupNames::toJson(const KnxGroupNameMap& groupNames) {
  Json out = Json::object();
  for (const auto& [key, name] : groupNames) out.emplace(key, name);
  return out;
}

KnxGroupNameMap KnxGroupNames::fromJson(const Json& object) {
  KnxGroupNameMap read;
  // Anything but an object, such as null, gives an empty list instead of an error.
  if (!object.is_object()) return read;
  read.reserve(object.size());
  for (const auto& [key, name] : object.items()) read.emplace_back(key, textOfValue(name));
  return read;
}

}  // namespace orbisane
