/*
 * Reads single values out of an object's JSON map and builds the map of a new object from a table
 * of declarations. The readers look the key up first and check the kind before converting, so a
 * mismatch gives none instead of an exception.
 */
#include "models/ObjectProperty.h"

#include <charconv>

#include "utils/Text.h"

namespace orbisane {

namespace {

// The pointer leads into the map and lasts only as long as the entry does. A stored null is
// returned too; the callers' kind checks turn it away.
const Json* presentValue(const Json& map, std::string_view key) {
  if (!map.is_object()) return nullptr;
  const auto found = map.find(key);
  return found == map.end() ? nullptr : &*found;
}

}  // namespace

std::optional<std::string> propertyText(const Json& map, std::string_view key) {
  const Json* value = presentValue(map, key);
  if (value == nullptr || !value->is_string()) return std::nullopt;
  return value->get<std::string>();
}

std::optional<double> propertyNumber(const Json& map, std::string_view key) {
  const Json* value = presentValue(map, key);
  if (value == nullptr) return std::nullopt;
  if (value->is_number()) return value->get<double>();
  if (!value->is_string()) return std::nullopt;
  const std::string text = text::trim(value->get_ref<const std::string&>());
  double number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole trimmed text must be used up: "12px" stops at the "p" and "1,5" at the comma, so
  // both give none. "inf" parses but fails the finite check.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
  return number;
}

std::optional<bool> propertyFlag(const Json& map, std::string_view key) {
  const Json* value = presentValue(map, key);
  if (value == nullptr || !value->is_boolean()) return std::nullopt;
  return value->get<bool>();
}

const Json* JsonProperty::read(const Json& map) const {
  const Json* value = presentValue(map, key_);
  if (value == nullptr) return nullptr;
  const bool rightKind = kind_ == Kind::List ? value->is_array() : value->is_object();
  return rightKind ? value : nullptr;
}

std::string_view keyOf(const AnyProperty& property) {
  return std::visit([](const auto& p) { return p.key(); }, property);
}

Json initialJsonOf(const AnyProperty& property) {
  return std::visit([](const auto& p) { return p.initialJson(); }, property);
}

// The first table is taken by value, so appending never touches the caller's table, even when both
// arguments are the same one.
PropertyTable operator+(PropertyTable first, const PropertyTable& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

Json newPropertyMap(const PropertyTable& table) {
  Json map = Json::object();
  // When a key occurs in two rows, the later row's value wins.
  for (const AnyProperty& property : table) map[std::string(keyOf(property))] = initialJsonOf(property);
  return map;
}

}  // namespace orbisane
