#include "views/logic/LogicCanvasScene.h"

#include <algorithm>

#include "data/LogicBlockCatalogue.h"

namespace orbisane::views::logic {

namespace {

constexpr std::uint32_t kUnknownCategoryColour = 0x999999;

std::uint32_t colourOf(const LogicNode& node) {
  const LogicCategory* category = findLogicCategory(node.category());
  return category ? category->colour : kUnknownCategoryColour;
}

}  // namespace

LogicCanvasScene::LogicCanvasScene(LogicSheet sheet) : sheet_(std::move(sheet)) {
  nodes_.reserve(sheet_.nodes().size());
  for (const LogicNode& node : sheet_.nodes()) {
    nodes_.push_back({&node, logicNodeLayoutIn(sheet_, node), colourOf(node)});
    const LogicSize edge{node.x() + LogicGeometry::kNodeWidth, node.y() + nodes_.back().layout.height};
    reach_ =
        reach_ ? LogicSize{std::max(reach_->width, edge.width), std::max(reach_->height, edge.height)} : edge;
  }
  for (const LogicConnection& wire : sheet_.connections()) {
    if (const auto curve = getLogicConnectionPathIn(sheet_, wire)) wires_.push_back({&wire, *curve});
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
  for (int k = 1; k <= scene.layout.portCount; ++k) {
    ports.push_back({"in" + std::to_string(k), node.x(), node.y() + scene.layout.inputY(k)});
  }
  ports.push_back(outputPort(scene));
  if (scene.layout.hasGate) ports.push_back({"gate", node.x(), node.y() + scene.layout.gateY()});
  return ports;
}

LogicScenePort LogicCanvasScene::outputPort(const LogicSceneNode& scene) {
  return {"out", scene.node->x() + LogicGeometry::kNodeWidth, scene.node->y() + scene.layout.height / 2};
}

}  // namespace orbisane::views::logic
