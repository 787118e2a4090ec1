/*
 * Reads the gate list of a project, repairs its ids and derives lookups, counts, a deploy block
 * and pickable inputs from it. fromJson lets the field table read the record first, then goes back
 * to the raw map to learn which gates brought their own id. Repaired and new gates draw ids from
 * the same search. Ids must stay unique, since gateById stops at the first match and picker
 * addresses contain them.
 */
#include "models/GateControllerSettings.h"

#include <algorithm>
#include <set>

#include "models/TableRecordDefinitions.h"
#include "utils/JsonRead.h"

namespace orbisane {

namespace {

std::string firstFreeGateId(std::size_t start, const std::set<std::string>& taken) {
  std::size_t k = start;
  while (taken.count("gate-" + std::to_string(k)) != 0) ++k;
  return "gate-" + std::to_string(k);
}

// Whether each gate of the stored list (its entries that are objects) came with an id of its own.
std::vector<bool> storedWithId(const Json& map) {
  std::vector<bool> withId;
  const Json* list = JsonFields(map, ReadMode::Tolerant).list("gates");
  if (list == nullptr) return withId;
  for (const Json& entry : *list) {
    // Skipping entries that are not objects keeps position i in step with gate i of the record,
    // which withUniqueIds relies on when it indexes both.
    if (entry.is_object()) withId.push_back(!JsonFields(entry, ReadMode::Lenient).text("id").empty());
  }
  return withId;
}

// A gate read without an id, or with the id of a gate before it, gets the first free "gate-" id
// (free among every id in the list); the first gate with an id keeps it.
std::vector<GateConfig> withUniqueIds(std::vector<GateConfig> gates, const std::vector<bool>& withId) {
  std::set<std::string> taken;
  // Stored ids are collected before one is handed out, so an early gate cannot take a later gate's
  // id: in a list of no id, then "gate-3", the first becomes "gate-4".
  for (std::size_t i = 0; i < gates.size(); ++i) {
    if (withId[i]) taken.insert(gates[i].id());
  }
  std::set<std::string> kept;
  for (std::size_t i = 0; i < gates.size(); ++i) {
    // insert reports false for an id already kept, so a repeat falls through to the renaming.
    if (withId[i] && kept.insert(gates[i].id()).second) continue;
    const std::string fresh = firstFreeGateId(gates.size() + 1, taken);
    // Reserved at once, or the next gate in need would get the same id.
    taken.insert(fresh);
    kept.insert(fresh);
    gates[i] = gates[i].with(&GateConfig::id, fresh);
  }
  return gates;
}

}  // namespace

GateControllerSettings GateControllerSettings::fromJson(const Json& map) {
  GateControllerSettings settings = TableRecord::fromJson(map);
  return settings.with(&GateControllerSettings::gates, withUniqueIds(settings.gates(), storedWithId(map)));
}

const GateConfig* GateControllerSettings::gateById(std::string_view id) const {
  const auto it =
      std::find_if(gates().begin(), gates().end(), [&](const GateConfig& g) { return g.id() == id; });
  return it == gates().end() ? nullptr : &*it;
}

std::string GateControllerSettings::nextGateId() const {
  // Gaps are not refilled: "gate-1" and "gate-3" start the search at 3 and give "gate-4".
  std::set<std::string> taken;
  for (const GateConfig& gate : gates()) taken.insert(gate.id());
  return firstFreeGateId(gates().size() + 1, taken);
}

int GateControllerSettings::notFinishedCount() const {
  return static_cast<int>(
      std::count_if(gates().begin(), gates().end(), [](const GateConfig& g) { return g.isNotFinished(); }));
}

Json GateControllerSettings::toDeployJson() const {
  Json list = Json::array();
  // With no enabled gate the block still holds "gates", as an empty list.
  for (const GateConfig& gate : gates()) {
    if (gate.enabled()) list.push_back(gate.toJson());
  }
  return Json{{"gates", list}};
}

std::vector<NetworkInput> gateControllerAsPickerInputs(const GateControllerSettings& settings) {
  struct Value {
    const char* key;
    const char* suffix;
  };
  static constexpr Value kValues[] = {
      {"state", " (state)"},
      {"moving", " (moving 1 / 0)"},
      {"countdown", " (seconds to auto-close)"},
      {"pending", " (pressed: opening / closing / stopping)"},
      {"warning", " (closing warning 1 / 0)"},
      {"fault", " (fault text)"},
  };
  std::vector<NetworkInput> inputs;
  for (const GateConfig& gate : settings.gates()) {
    for (const Value& value : kValues) {
      // For id "gate-1" and key "moving" this gives "gate-gate-1-moving" and the address
      // "gate:gate-1:moving".
      inputs.push_back(NetworkInput::pickable("gate-" + gate.id() + "-" + value.key,
                                              "Gate - " + gate.displayName() + value.suffix,
                                              "gate:" + gate.id() + ":" + value.key));
    }
  }
  return inputs;
}

template class TableRecord<GateControllerSettings, UnknownKeys::KeptAfter>;

}  // namespace orbisane
