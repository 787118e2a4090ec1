/*
 * Wires, edits and lays out the blocks of a Logic Function without touching the one passed in: an
 * edit builds new block or wire lists and returns a changed copy. Port ids such as "in3" or "gate"
 * come in as text and are stored on a wire as a connector and a number. Operations that move the
 * editor's selection return it with the sheet; the rest return just the sheet. A drag clears the
 * input port it lands on, while a gate collects wires. Changing a block's category or type resets
 * the settings that depend on the pair.
 */
#include "models/LogicWiring.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <set>

#include "data/LogicBlockCatalogue.h"
#include "models/LogicLayout.h"
#include "utils/Numbers.h"

namespace orbisane {

namespace {

using W = LogicConnection;
using N = LogicNode;
using S = LogicSheet;

constexpr double kCloneShift = 40;
constexpr double kMaxPosition = LogicGeometry::kMaxPosition;

// Builds an enabled wire with a fresh id that leaves the source at "out". Nothing is checked here,
// so callers decide beforehand whether the blocks and the port will do.
LogicConnection newWire(const std::string& name, const std::string& source, const std::string& target,
                        const std::string& connector, int port) {
  return LogicConnection{}
      .with(&W::id, createLogicId())
      .with(&W::name, name)
      .with(&W::sourceNodeId, source)
      .with(&W::sourceConnector, "out")
      .with(&W::targetNodeId, target)
      .with(&W::targetConnector, connector)
      .with(&W::targetPort, port)
      .with(&W::enabled, true);
}

// The connector is compared as well as the number, because a gate wire also carries a port number
// and must not count as a wire into "in1".
bool intoInputPort(const LogicConnection& wire, const std::string& target, int port) {
  return wire.targetNodeId() == target && wire.targetConnector() == "in" && wire.targetPort() == port;
}

const LogicConnection* duplicateOf(const LogicSheet& sheet, const std::string& source,
                                   const std::string& target, const std::string& connector, int port) {
  for (const LogicConnection& wire : sheet.connections()) {
    // The port counts for input wires alone. A gate wire between the same two blocks matches
    // whatever number it has stored.
    if (wire.sourceNodeId() == source && wire.targetNodeId() == target &&
        wire.targetConnector() == connector && (connector != "in" || wire.targetPort() == port))
      return &wire;
  }
  return nullptr;
}

LogicSheet withWires(const LogicSheet& sheet, std::vector<LogicConnection> wires) {
  return sheet.with(&S::connections, std::move(wires));
}

// The block as a block of the pair: the name follows the type only when it was the type; gate, input
// count and settings take the pair's defaults.
LogicNode withPair(const LogicNode& node, const std::string& category, const std::string& type) {
  // A name equal to the old type is taken as not chosen by the user: a block of type "a" named "a"
  // becomes "b" with type "b", while one named "Hall" stays "Hall".
  const std::string name = node.name() == node.type() ? type : node.name();
  return node.with(&N::category, category)
      .with(&N::type, type)
      .with(&N::name, name)
      .with(&N::gateEnabled, getDefaultGateEnabled(category, type))
      .with(&N::inputCount, getDefaultInputCount(category, type))
      .with(&N::config, LogicConfig{getDefaultConfig(category, type)});
}

const std::vector<std::string_view>& typesOf(std::string_view category) {
  const LogicCategory* known = findLogicCategory(category);
  // The fallback is dereferenced without a test, so the catalogue must keep its "trigger"
  // category. The reference returned points into the catalogue entry.
  return (known ? *known : *findLogicCategory("trigger")).types;
}

}  // namespace

int logicPortNumber(std::string_view portId) {
  // substr(2) throws on a text shorter than two characters, so such ids are answered first.
  if (portId.size() < 2) return 1;
  const std::optional<std::int64_t> number = parseWholeNumber(portId.substr(2));
  if (!number) return 1;
  // Clamping comes before the cast, so a number too large for int ends at the int limit. This
  // bounds the value to int, not to 1 .. kMaxPort.
  return static_cast<int>(
      std::clamp<std::int64_t>(*number, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

std::vector<std::string> logicInputPortIds(const LogicSheet& sheet, const LogicNode& node) {
  std::vector<std::string> ids;
  const int count = logicInputPortCount(sheet, node);
  // Numbering starts at 1, so logicPortNumber reads the same k back from each id.
  for (int k = 1; k <= count; ++k) ids.push_back("in" + std::to_string(k));
  return ids;
}

LogicPoint logicPortPosition(const LogicSheet& sheet, const LogicNode& node, std::string_view portId) {
  const LogicNodeLayout layout = logicNodeLayoutIn(sheet, node);
  // "gate" and "out" have to be matched before the number is read: logicPortNumber finds no number
  // in "te" or "t" and would place both at input 1.
  if (portId == "gate") return {node.x(), node.y() + layout.gateY()};
  if (portId == "out") return {node.x() + LogicGeometry::kNodeWidth, node.y() + layout.height / 2};
  return {node.x(), node.y() + layout.inputY(logicPortNumber(portId))};
}

// The result points into the sheet's own list, so it must not be used after that sheet is gone.
const LogicNode* findLogicNode(const LogicSheet& sheet, const std::string& id) {
  for (const LogicNode& node : sheet.nodes()) {
    if (node.id() == id) return &node;
  }
  return nullptr;
}

const LogicConnection* findLogicConnection(const LogicSheet& sheet, const std::string& id) {
  for (const LogicConnection& wire : sheet.connections()) {
    if (wire.id() == id) return &wire;
  }
  return nullptr;
}

std::optional<LogicEdit> connectLogicNodes(const LogicSheet& sheet, const std::string& sourceId,
                                           const std::string& targetId, std::string_view portId) {
  if (sourceId == targetId) return std::nullopt;
  const LogicNode* source = findLogicNode(sheet, sourceId);
  const LogicNode* target = findLogicNode(sheet, targetId);
  if (source == nullptr || target == nullptr) return std::nullopt;
  const bool gate = portId == "gate";
  const std::string connector = gate ? "gate" : "in";
  // A gate has no numbered ports, so its wires are given port 1.
  const int port = gate ? 1 : logicPortNumber(portId);
  if (gate && !canUseGateConnector(*target)) return std::nullopt;
  // This has to run before the wires are filtered. Otherwise repeating a drag would swap an input
  // wire for a copy with a new id, or put a second equal wire on a gate.
  if (const LogicConnection* existing = duplicateOf(sheet, sourceId, targetId, connector, port))
    return LogicEdit{std::nullopt, {std::nullopt, existing->id()}};
  const std::string name = getLogicNodeDisplayLabel(*source) + " to " + getLogicNodeDisplayLabel(*target);
  const LogicConnection wire = newWire(name, sourceId, targetId, connector, port);
  std::vector<LogicConnection> wires;
  wires.reserve(sheet.connections().size() + 1);
  for (const LogicConnection& other : sheet.connections()) {
    // With B wired to "in2" of the target, dragging A to "in2" leaves out B's wire and appends
    // A's. For a gate the first test is true, so every wire stays.
    if (gate || !intoInputPort(other, targetId, port)) wires.push_back(other);
  }
  wires.push_back(wire);
  return LogicEdit{withWires(sheet, std::move(wires)), {std::nullopt, wire.id()}};
}

int firstFreeLogicPort(const LogicSheet& sheet, const std::string& targetId) {
  // Collects the used numbers first, so gaps are found: with 1, 2 and 4 taken the answer is 3.
  // Disabled wires and wires from missing blocks hold their port too.
  std::set<int> taken;
  for (const LogicConnection& wire : sheet.connections()) {
    if (wire.targetNodeId() == targetId && wire.targetConnector() == "in") taken.insert(wire.targetPort());
  }
  for (int k = 1; k <= LogicConnection::kMaxPort; ++k) {
    if (taken.count(k) == 0) return k;
  }
  return LogicConnection::kMaxPort;
}

std::optional<LogicEdit> connectSelectedLogicNode(const LogicSheet& sheet,
                                                  const std::optional<std::string>& selectedId,
                                                  const std::string& targetId) {
  const LogicNode* source = selectedId ? findLogicNode(sheet, *selectedId) : nullptr;
  // The source can be found only when selectedId has a value, so testing it first keeps
  // *selectedId from being read on an empty optional.
  if (source == nullptr || targetId == *selectedId) return std::nullopt;
  const LogicNode* target = findLogicNode(sheet, targetId);
  // Unlike a drag, a target that is not found does not refuse the wire; its label is then "Node".
  const std::string name =
      getLogicNodeDisplayLabel(*source) + " to " + (target ? getLogicNodeDisplayLabel(*target) : "Node");
  const LogicConnection wire =
      newWire(name, *selectedId, targetId, "in", firstFreeLogicPort(sheet, targetId));
  std::vector<LogicConnection> wires = sheet.connections();
  wires.push_back(wire);
  return LogicEdit{withWires(sheet, std::move(wires)), {selectedId, wire.id()}};
}

LogicSheet replaceLogicConnection(const LogicSheet& sheet, const LogicConnection& changed) {
  std::vector<LogicConnection> wires = sheet.connections();
  const auto first = std::find_if(wires.begin(), wires.end(),
                                  [&](const LogicConnection& wire) { return wire.id() == changed.id(); });
  // When no wire has the id, the list goes back with its content unchanged; the changed wire is
  // not appended.
  if (first != wires.end()) *first = changed;
  return withWires(sheet, std::move(wires));
}

std::optional<LogicSheet> setLogicConnectionPort(const LogicSheet& sheet, const std::string& wireId,
                                                 int port) {
  const LogicConnection* found = findLogicConnection(sheet, wireId);
  if (found == nullptr) return std::nullopt;
  const LogicConnection before = *found;
  // Only an input wire pushes others off the port. For a gate wire just the stored number changes.
  const bool input = before.targetConnector() == "in";
  std::vector<LogicConnection> wires;
  wires.reserve(sheet.connections().size());
  for (const LogicConnection& wire : sheet.connections()) {
    // The id is tested first, so the moved wire survives even when it is already on that port, and
    // it keeps its place in the list. With a on 1 and b on 2 of one block, moving a to 2 drops b.
    if (wire.id() == wireId) {
      wires.push_back(wire.with(&W::targetPort, port));
    } else if (!input || !intoInputPort(wire, before.targetNodeId(), port)) {
      wires.push_back(wire);
    }
  }
  return withWires(sheet, std::move(wires));
}

LogicSheet removeLogicConnection(const LogicSheet& sheet, const std::string& wireId) {
  std::vector<LogicConnection> wires;
  for (const LogicConnection& wire : sheet.connections()) {
    if (wire.id() != wireId) wires.push_back(wire);
  }
  return withWires(sheet, std::move(wires));
}

LogicSheet replaceLogicNode(const LogicSheet& sheet, const LogicNode& changed) {
  std::vector<LogicNode> nodes = sheet.nodes();
  const auto first = std::find_if(nodes.begin(), nodes.end(),
                                  [&](const LogicNode& node) { return node.id() == changed.id(); });
  // As with wires, an id that is not found changes nothing and adds no block.
  if (first != nodes.end()) *first = changed;
  return sheet.with(&S::nodes, std::move(nodes));
}

LogicNode logicNodeOfCategory(const LogicNode& node, const std::string& category) {
  const std::vector<std::string_view>& types = typesOf(category);
  const bool kept = std::find(types.begin(), types.end(), node.type()) != types.end();
  // The category is passed on as given even when the catalogue lacks it; only the type then comes
  // from "trigger". front() needs each category to have at least one type.
  return withPair(node, category, kept ? node.type() : std::string(types.front()));
}

LogicNode logicNodeOfType(const LogicNode& node, const std::string& type) {
  return withPair(node, node.category(), type);
}

std::optional<LogicEdit> cloneLogicNode(const LogicSheet& sheet, const std::string& nodeId) {
  const LogicNode* node = findLogicNode(sheet, nodeId);
  if (node == nullptr) return std::nullopt;
  // Starts from the whole block, so category, type and settings carry over, and only id, name and
  // position differ. A block at x 100 asks for 140 before snapping. The name is built from the
  // display label, not from the stored name.
  const LogicNode copy = node->with(&N::id, createLogicId())
                             .with(&N::name, getLogicNodeDisplayLabel(*node) + " Copy")
                             .with(&N::x, snapLogicPosition(sheet, node->x() + kCloneShift))
                             .with(&N::y, snapLogicPosition(sheet, node->y() + kCloneShift));
  std::vector<LogicNode> nodes = sheet.nodes();
  nodes.push_back(copy);
  return LogicEdit{sheet.with(&S::nodes, std::move(nodes)), {copy.id(), std::nullopt}};
}

LogicEdit removeLogicNode(const LogicSheet& sheet, const std::string& nodeId) {
  std::vector<LogicNode> nodes;
  for (const LogicNode& node : sheet.nodes()) {
    if (node.id() != nodeId) nodes.push_back(node);
  }
  std::vector<LogicConnection> wires;
  for (const LogicConnection& wire : sheet.connections()) {
    // Wires at either end go with the block, so none is left naming a removed id.
    if (wire.sourceNodeId() != nodeId && wire.targetNodeId() != nodeId) wires.push_back(wire);
  }
  LogicSelection selection;
  // The id has to be read before the list is moved into the sheet below. With no block left, the
  // selection stays empty.
  if (!nodes.empty()) selection.nodeId = nodes.front().id();
  return LogicEdit{sheet.with(&S::nodes, std::move(nodes)).with(&S::connections, std::move(wires)),
                   selection};
}

LogicSheet moveLogicNode(const LogicSheet& sheet, const std::string& nodeId, LogicPoint pointer,
                         LogicPoint grab) {
  // The grab offset is where inside the block the pointer took hold. A pointer at x 250 with a
  // grab of 30 puts the left edge at 220 before snapping, so the block does not jump to the
  // pointer.
  const double x = snapLogicPosition(sheet, pointer.x - grab.x);
  const double y = snapLogicPosition(sheet, pointer.y - grab.y);
  std::vector<LogicNode> nodes = sheet.nodes();
  for (LogicNode& node : nodes) {
    // Every block with the id is moved, whereas replaceLogicNode changes the first one only.
    if (node.id() == nodeId) node = node.with(&N::x, x).with(&N::y, y);
  }
  return sheet.with(&S::nodes, std::move(nodes));
}

double logicTypedNumber(std::string_view text) { return parseFiniteNumber(text).value_or(0.0); }

double logicPositionFromText(std::string_view text) {
  // "-5" gives 0 and "25000" gives 20000; a text that is no number gives 0.
  return std::clamp(logicTypedNumber(text), 0.0, kMaxPosition);
}

int logicInputCountFromText(std::string_view text) {
  const double rounded = std::round(logicTypedNumber(text));
  // The clamp is done on the double, before the cast, so a huge number cannot overflow int. "2.5"
  // gives 3, "100" gives 64, and "0" or an unreadable text gives 1.
  return static_cast<int>(std::clamp(rounded, 1.0, static_cast<double>(LogicConnection::kMaxPort)));
}

}  // namespace orbisane
