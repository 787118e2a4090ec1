/*
 * Adapts the table-driven reading and writing of a gate input to a stored form that depends on its
 * source.
 */
#include "models/GateInput.h"

#include "models/SystemValueId.h"
#include "models/TableRecordDefinitions.h"

namespace orbisane {

bool GateInput::isSet() const { return source() == "system" ? !valueId().empty() : !groupAddress().empty(); }

std::string GateInput::withoutSystemPrefix(std::string valueId) {
  return orbisane::withoutSystemPrefix(valueId);
}

GateInput GateInput::fromJson(const Json& map) {
  if (!map.is_object() || !map.contains("dataType")) return TableRecord::fromJson(map);
  // Removed from a copy before the read; otherwise this record, which keeps unknown keys, would
  // carry "dataType" along and write it back even for a system input.
  Json withoutType = map;
  withoutType.erase("dataType");
  return TableRecord::fromJson(withoutType);
}

Json GateInput::toJson() const {
  const Json all = TableRecord::toJson();
  Json map = Json::object();
  map["source"] = source();
  if (source() == "system") {
    map["valueId"] = valueId();
  } else {
    map["groupAddress"] = groupAddress();
    map["dataType"] = "1.001";
  }
  map["contact"] = contact();
  // Adds what the table wrote beyond the keys set above, but leaves out the address of the other
  // source.
  for (const auto& [key, value] : all.items()) {
    if (!map.contains(key) && key != "groupAddress" && key != "valueId") map[key] = value;
  }
  return map;
}

template class TableRecord<GateInput, UnknownKeys::KeptAfter>;

}  // namespace orbisane
