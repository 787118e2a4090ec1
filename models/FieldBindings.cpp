/*
 * Keeps the choices of a binding in delivery order beside a hash index from value id to position,
 * and reads and rewrites the map from field keys to value ids. Entries are appended or get a new
 * text but are not removed, so the indexed positions stay right. The free functions return new
 * maps, which the caller has to store.
 */
#include "models/FieldBindings.h"

#include <utility>

namespace orbisane {

BindingOptionMap::BindingOptionMap() { put("", std::string(kNotMapped)); }

void BindingOptionMap::put(std::string valueId, std::string text) {
  // The key is copied into the index, so valueId is still whole for the move below. The size
  // before appending is the new entry's position.
  const auto [at, added] = index_.try_emplace(valueId, entries_.size());
  if (added) {
    entries_.emplace_back(std::move(valueId), std::move(text));
  } else {
    entries_[at->second].second = std::move(text);
  }
}

void BindingOptionMap::put(const SystemObjectOptions& options) {
  for (const SystemObjectOption& option : options) put(option.value, option.group + ": " + option.label);
}

void BindingOptionMap::put(const OptionList& options) {
  for (const auto& [valueId, text] : options) put(valueId, text);
}

std::optional<std::size_t> BindingOptionMap::indexOf(std::string_view valueId) const {
  const auto found = index_.find(std::string(valueId));
  if (found == index_.end()) return std::nullopt;
  return found->second;
}

Json fieldBindingsIn(const Json& record) {
  if (!record.is_object()) return Json::object();
  const auto found = record.find("fieldBindings");
  if (found == record.end() || !found->is_object()) return Json::object();
  return *found;
}

std::string boundValueId(const Json& bindings, std::string_view fieldKey) {
  if (!bindings.is_object()) return {};
  const auto found = bindings.find(fieldKey);
  if (found == bindings.end() || !found->is_string()) return {};
  return found->get<std::string>();
}

Json withObjectBinding(Json bindings, const std::string& fieldKey, const std::string& valueId) {
  if (!bindings.is_object()) bindings = Json::object();
  if (valueId.empty()) {
    bindings.erase(fieldKey);
  } else {
    bindings[fieldKey] = valueId;
  }
  return bindings;
}

Json withItemBinding(Json bindings, const std::string& fieldKey, const std::string& valueId) {
  if (!bindings.is_object()) bindings = Json::object();
  // Nulls under other keys change too: {"a": null} with "b" set to "x" becomes {"a": "", "b":
  // "x"}.
  for (Json& value : bindings) {
    if (value.is_null()) value = "";
  }
  bindings[fieldKey] = valueId;
  return bindings;
}

}  // namespace orbisane
