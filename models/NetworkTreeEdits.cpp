/*
 * Turns the flat node list into tree rows and makes edited copies of it; the list passed in is
 * never changed. Parents are links by id, not by place, so where two nodes share an id the first
 * one in the list carries the children. The functions taking an id look up the first node with it
 * and hand its place to their counterparts taking a place, which do the edit.
 */
#include "models/NetworkTreeEdits.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>

namespace orbisane {

namespace {

constexpr std::size_t kTopLevel = static_cast<std::size_t>(-1);

// The place of every node's parent in the list, kTopLevel for a top-level node.
std::vector<std::size_t> parentPlaces(const std::vector<NetworkNode>& nodes) {
  std::map<std::string, std::size_t> places;
  // emplace leaves an existing entry alone, so a repeated id keeps the place of its first node.
  for (std::size_t i = 0; i < nodes.size(); ++i) places.emplace(nodes[i].id(), i);
  std::vector<std::size_t> parents(nodes.size(), kTopLevel);
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    const auto& parentId = nodes[i].parentId();
    // Skipped nodes keep kTopLevel, as do those whose parent id is not found below.
    if (!parentId || *parentId == nodes[i].id()) continue;
    const auto found = places.find(*parentId);
    if (found != places.end()) parents[i] = found->second;
  }
  return parents;
}

}  // namespace

std::vector<NetworkTreeRow> networkTreeRows(const std::vector<NetworkNode>& nodes) {
  const std::vector<std::size_t> parents = parentPlaces(nodes);
  std::vector<std::vector<std::size_t>> children(nodes.size());
  std::vector<std::size_t> topLevel;
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    (parents[i] == kTopLevel ? topLevel : children[parents[i]]).push_back(i);
  }
  std::vector<NetworkTreeRow> rows;
  rows.reserve(nodes.size());
  std::vector<bool> listed(nodes.size(), false);
  // A std::function, because the lambda has to call itself by name. The listed check ends the
  // recursion when parents form a loop.
  const std::function<void(const std::vector<std::size_t>&, int)> walk = [&](const auto& group, int depth) {
    for (const std::size_t i : group) {
      if (listed[i]) continue;
      listed[i] = true;
      rows.push_back({i, depth});
      walk(children[i], depth + 1);
    }
  };
  walk(topLevel, 0);
  // Nodes in a loop are not reachable from the top level. With A under B and B under A, the first
  // walk lists neither; this one lists A at depth 0 and B at depth 1, then skips A as already
  // listed.
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    if (!listed[i]) walk({i}, 0);
  }
  return rows;
}

std::string automaticNetworkNodeName(const std::vector<NetworkNode>& nodes, std::string_view typeKey) {
  const NetworkNodeType* type = networkNodeType(typeKey);
  const auto count = std::count_if(nodes.begin(), nodes.end(),
                                   [&](const NetworkNode& node) { return node.type() == typeKey; });
  // A key outside the type table serves as the name itself: "drone" gives "drone 1" in a list
  // without one.
  return std::string(type ? type->shortLabel() : typeKey) + " " + std::to_string(count + 1);
}

std::string switchWithoutAddressName(const std::vector<NetworkNode>& nodes) {
  const auto count = std::count_if(nodes.begin(), nodes.end(),
                                   [](const NetworkNode& node) { return node.type() == "switch"; });
  return "Switch (no IP) " + std::to_string(count + 1);
}

std::optional<std::vector<NetworkNode>> movedNetworkNode(const std::vector<NetworkNode>& nodes,
                                                         const std::string& id,
                                                         const std::optional<std::string>& parentId) {
  const auto found =
      std::find_if(nodes.begin(), nodes.end(), [&](const NetworkNode& node) { return node.id() == id; });
  // An unknown id gives the list unchanged, since an empty result stands for a refused move.
  if (found == nodes.end()) return nodes;
  return movedNetworkNodeAt(nodes, static_cast<std::size_t>(found - nodes.begin()), parentId);
}

std::optional<std::vector<NetworkNode>> movedNetworkNodeAt(const std::vector<NetworkNode>& nodes,
                                                           std::size_t place,
                                                           const std::optional<std::string>& parentId) {
  if (place >= nodes.size()) return nodes;
  if (parentId) {
    // The subtree ids include the node's own, so one search refuses both the node itself and
    // everything below it. A move to the top level cannot close a loop and skips this.
    const std::vector<std::string> below = networkSubtreeIds(nodes, nodes[place].id());
    if (std::find(below.begin(), below.end(), *parentId) != below.end()) return std::nullopt;
  }
  std::vector<NetworkNode> moved = nodes;
  moved[place] = moved[place].with(&NetworkNode::parentId, parentId);
  return moved;
}

NetworkNodeRemoval removedNetworkNode(const std::vector<NetworkNode>& nodes, const std::string& id) {
  const auto removed =
      std::find_if(nodes.begin(), nodes.end(), [&](const NetworkNode& node) { return node.id() == id; });
  if (removed == nodes.end()) return {nodes, std::nullopt};
  return removedNetworkNodeAt(nodes, static_cast<std::size_t>(removed - nodes.begin()));
}

NetworkNodeRemoval removedNetworkNodeAt(const std::vector<NetworkNode>& nodes, std::size_t place) {
  if (place >= nodes.size()) return {nodes, std::nullopt};
  const std::string id = nodes[place].id();
  const std::optional<std::string> lifted = nodes[place].parentId();
  // Children hang under the first node of an id. When a later duplicate goes, they must keep their
  // parent id, as the first node is still there.
  const bool first = std::none_of(nodes.begin(), nodes.begin() + static_cast<std::ptrdiff_t>(place),
                                  [&](const NetworkNode& node) { return node.id() == id; });
  NetworkNodeRemoval result;
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    if (i == place) continue;
    const NetworkNode& node = nodes[i];
    // A node without a parent never equals the id, so top-level nodes pass through as they are.
    result.nodes.push_back(first && node.parentId() == id ? node.with(&NetworkNode::parentId, lifted) : node);
  }
  if (lifted) {
    result.selected = lifted;
  } else if (!result.nodes.empty()) {
    result.selected = result.nodes.front().id();
  }
  return result;
}

}  // namespace orbisane
