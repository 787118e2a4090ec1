/*
 * Turns a sheet into the geometry to draw: a layout and colour for each block, a curve for each
 * wire whose two blocks exist, and the extent of all blocks. The constructor does this in one go,
 * blocks first, because the curves need the finished layouts. The results point into the scene's
 * own copy of the sheet, so they are valid only as long as the scene is.
 */
#include "views/logic/LogicCanvasScene.h"

#include <algorithm>
#include <unordered_map>

#include "data/LogicBlockCatalogue.h"

namespace orbisane::views::logic {

namespace {

constexpr std::uint32_t kUnknownCategoryColour = 0x999999;

std::uint32_t colourOf(const LogicNode& node) {
  const LogicCategory* category = findLogicCategory(node.category());
  return category ? category->colour : kUnknownCategoryColour;
}

// The ports each block shows, from one pass over the wires: as logicInputPortCount counts them.
std::unordered_map<std::string, int> highestInputPorts(const LogicSheet& sheet) {
  std::unordered_map<std::string, int> highest;
  for (const LogicConnection& wire : sheet.connections()) {
    if (!wire.enabled() || wire.targetConnector() != "in") continue;
    int& port = highest[wire.targetNodeId()];
    port = std::max(port, wire.targetPort());
  }
  return highest;
}

// The curve of a wire between the two blocks, as getLogicConnectionPathIn draws it.
LogicBezier curveOf(const LogicSceneNode& source, const LogicSceneNode& target, const LogicConnection& wire) {
  const double offset =
      wire.targetConnector() == "gate" ? target.layout.gateY() : target.layout.inputY(wire.targetPort());
  return logicBezier(source.node->x() + LogicGeometry::kNodeWidth,
                     source.node->y() + source.layout.height / 2, target.node->x(),
                     target.node->y() + offset);
}

}  // namespace

LogicCanvasScene::LogicCanvasScene(LogicSheet sheet) : sheet_(std::move(sheet)) {
  nodes_.reserve(sheet_.nodes().size());
  const std::unordered_map<std::string, int> highest = highestInputPorts(sheet_);
  std::unordered_map<std::string, std::size_t> lastWithId;
  for (const LogicNode& node : sheet_.nodes()) {
    const auto found = highest.find(node.id());
    // A block shows at least one port, and enough for its highest wired one: an input count of 2
    // with a wire into port 4 gives 4.
    const int ports = std::max({1, node.inputCount(), found == highest.end() ? 1 : found->second});
    // A later block with the same id overwrites the earlier index, so the wires attach to the last
    // one.
    lastWithId[node.id()] = nodes_.size();
    nodes_.push_back({&node, logicNodeLayout(node, ports), colourOf(node)});
    const LogicSize edge{node.x() + LogicGeometry::kNodeWidth, node.y() + nodes_.back().layout.height};
    // The first block sets the reach itself instead of being compared with zero, so blocks lying
    // wholly at negative positions give a negative reach.
    reach_ =
        reach_ ? LogicSize{std::max(reach_->width, edge.width), std::max(reach_->height, edge.height)} : edge;
  }
  for (const LogicConnection& wire : sheet_.connections()) {
    const auto from = lastWithId.find(wire.sourceNodeId());
    const auto to = lastWithId.find(wire.targetNodeId());
    // Only a missing block drops a wire here; a disabled wire still gets its curve.
    if (from == lastWithId.end() || to == lastWithId.end()) continue;
    wires_.push_back({&wire, curveOf(nodes_[from->second], nodes_[to->second], wire)});
  }
}

const LogicSceneNode* LogicCanvasScene::node(const std::string& id) const {
  const auto found =
      std::find_if(nodes_.begin(), nodes_.end(), [&](const auto& n) { return n.node->id() == id; });
  return found == nodes_.end() ? nullptr : &*found;
}

const LogicSceneNode* LogicCanvasScene::lastNode(const std::string& id) const {
  const auto found =
      std::find_if(nodes_.rbegin(), nodes_.rend(), [&](const auto& n) { return n.node->id() == id; });
  return found == nodes_.rend() ? nullptr : &*found;
}

std::vector<LogicScenePort> LogicCanvasScene::ports(const LogicSceneNode& scene) {
  const LogicNode& node = *scene.node;
  std::vector<LogicScenePort> ports;
  // Ports are numbered from 1. Two inputs and a gate give "in1", "in2", "out", "gate".
  for (int k = 1; k <= scene.layout.portCount; ++k) {
    ports.push_back({"in" + std::to_string(k), node.x(), node.y() + scene.layout.inputY(k)});
  }
  ports.push_back(outputPort(scene));
  if (scene.layout.hasGate) ports.push_back({"gate", node.x(), node.y() + scene.layout.gateY()});
  return ports;
}

// This is the same point at which curveOf starts a wire, the middle of the right edge; change both
// together or the wires will miss their ports.
LogicScenePort LogicCanvasScene::outputPort(const LogicSceneNode& scene) {
  return {"out", scene.node->x() + LogicGeometry::kNodeWidth, scene.node->y() + scene.layout.height / 2};
}

}  // namespace orbisane::views::logic
