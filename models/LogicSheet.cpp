/*
 * Reads Logic Functions and creates new ones. Reading works on a copy of the JSON: positions and
 * port numbers are filled in there first, and only then does the generic record reader turn it
 * into blocks and wires. The order matters, because after that step a missing position or port
 * could no longer be told from a default.
 */
#include "models/LogicSheet.h"

#include <map>
#include <set>

#include "models/TableRecordDefinitions.h"
#include "utils/JsonRead.h"

namespace orbisane {

namespace {

const Json* present(const Json& map, std::string_view key) {
  const auto it = map.find(key);
  return it == map.end() || it->is_null() ? nullptr : &*it;
}

// Blocks without a position get the grid slot of their place in the list.
void placeUnplacedNodes(Json& nodes) {
  int index = 0;
  for (Json& node : nodes) {
    // An entry that is no object is left alone but still uses up its slot, so later blocks keep
    // the slot of their list place. A block lacking only one coordinate gets just that one.
    if (node.is_object()) {
      const LogicNode slot = createLogicNode("trigger", index);
      if (present(node, "x") == nullptr) node["x"] = slot.x();
      if (present(node, "y") == nullptr) node["y"] = slot.y();
    }
    ++index;
  }
}

bool isInputWire(const Json& wire) {
  const Json* connector = present(wire, "targetConnector");
  // A wire without a connector counts as an input wire, matching the field's default "in".
  return connector == nullptr || *connector == "in";
}

std::string targetOf(const Json& wire) {
  const Json* target = present(wire, "targetNodeId");
  return target && target->is_string() ? target->get<std::string>() : std::string();
}

void numberInputPorts(Json& wires) {
  std::map<std::string, std::set<std::int64_t>> used;
  const auto numbered = [](const Json& wire) {
    const Json* port = present(wire, "targetPort");
    return port != nullptr && port->is_number();
  };
  // All stored ports are collected before any is given out, so a later wire's port is never taken
  // by an earlier one. For wires into one block with ports none, 1, 3, none, the first gets 2 and
  // the last gets 4.
  for (const Json& wire : wires) {
    if (wire.is_object() && isInputWire(wire) && numbered(wire))
      used[targetOf(wire)].insert(saturatingInteger<std::int64_t>(wire["targetPort"]));
  }
  for (Json& wire : wires) {
    if (!wire.is_object() || !isInputWire(wire) || numbered(wire)) continue;
    // Wires without a text target share the set under the empty id.
    std::set<std::int64_t>& ports = used[targetOf(wire)];
    std::int64_t port = 1;
    while (ports.count(port) != 0) ++port;
    ports.insert(port);
    wire["targetPort"] = port;
  }
}

}  // namespace

LogicSheet LogicSheet::fromJson(const Json& map) {
  Json prepared = map;
  if (prepared.is_object()) {
    // Dropping the stored value leaves the field at its default "live".
    prepared.erase("simulationMode");
    if (Json* nodes = prepared.contains("nodes") ? &prepared["nodes"] : nullptr; nodes && nodes->is_array())
      placeUnplacedNodes(*nodes);
    if (Json* wires = prepared.contains("connections") ? &prepared["connections"] : nullptr;
        wires && wires->is_array())
      numberInputPorts(*wires);
  }
  return TableRecord::fromJson(prepared);
}

LogicSheet createLogicSheet() { return LogicSheet{}.with(&LogicSheet::id, createLogicId()); }

LogicSheet createAddedLogicSheet(int count) {
  return createLogicSheet().with(&LogicSheet::name,
                                 std::string(LogicSheet::kDefaultName) + " " + std::to_string(count + 1));
}

template class TableRecord<LogicSheet, UnknownKeys::KeptAfter>;

}  // namespace orbisane
