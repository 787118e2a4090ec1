#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/Json.h"
#include "models/OptionList.h"
#include "models/SystemObjectOption.h"

// The gateway values bound to a dashboard panel's readouts. A panel keeps them in its property
// "fieldBindings" (and an AC panel's additional unit in its own record): a map from a readout's field
// key ("production", "voltageL1") to the bound value id ("system:solar:pac"). A missing or null map is
// empty; an entry whose value is null, or no text, reads as the empty id: not mapped, as is a field
// key absent from the map.
namespace orbisane {

// The choices of a binding row: the empty id "Not mapped" first, then the value ids of the option
// builders in the order they deliver them, each shown as "<group>: <label>". An id delivered twice
// keeps the place of its first delivery and the text of its last (putOption's rule, kept in constant
// time per entry so that thousands of Modbus datapoints stay cheap).
class BindingOptionMap {
 public:
  static constexpr std::string_view kNotMapped = "Not mapped";

  BindingOptionMap();

  void put(std::string valueId, std::string text);
  // Each option as "<group>: <label>".
  void put(const SystemObjectOptions& options);
  // Each entry with its text as given (the pickers' lists are already "<group>: <label>").
  void put(const OptionList& options);

  const OptionList& entries() const { return entries_; }
  std::size_t size() const { return entries_.size(); }
  // The place of the value id among the entries; none when no entry holds it.
  std::optional<std::size_t> indexOf(std::string_view valueId) const;
  bool contains(std::string_view valueId) const { return indexOf(valueId).has_value(); }

 private:
  OptionList entries_;
  std::unordered_map<std::string, std::size_t> index_;
};

// The bindings map of a property map's "fieldBindings" (or a unit record's): a copy of the stored
// map, empty when it is missing, null or no map.
Json fieldBindingsIn(const Json& record);
// The value id bound to the field key; the empty id when the key is missing or its value is null or
// no text.
std::string boundValueId(const Json& bindings, std::string_view fieldKey);

// An object-level binding: the map with the field key set to the value id (a key already there keeps
// its place, a new one comes last), or removed for the empty id ("Not mapped").
Json withObjectBinding(Json bindings, const std::string& fieldKey, const std::string& valueId);
// A binding kept in an item's own record (an AC panel's additional unit): the field key is set to the
// value id also when it is empty, and every null value of the map reads as the empty id.
Json withItemBinding(Json bindings, const std::string& fieldKey, const std::string& valueId);

}  // namespace orbisane
