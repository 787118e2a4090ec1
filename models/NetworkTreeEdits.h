#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "models/NetworkNode.h"

// The edits of the network monitor's tree as the tree dialog makes them, on the flat node list.
namespace orbisane {

// One listed row of the tree: the node's place in the list and its depth (0: the top level).
struct NetworkTreeRow {
  std::size_t index = 0;
  int depth = 0;
  bool operator==(const NetworkTreeRow&) const = default;
};

// The rows in tree order: from the top level down, each node followed by the nodes plugged into it,
// every group in list order. A node whose parent is none, unknown or itself is at the top level.
// Nodes caught in a loop of parents (only a hand-edited file makes one) follow at the top level, in
// list order, each with what hangs below it, so that they can be moved or removed.
std::vector<NetworkTreeRow> networkTreeRows(const std::vector<NetworkNode>& nodes);

// The name of a node added by the add menu: the type's short label, a blank and one more than the
// number of nodes of that type ("Network switch 2"); "Switch (no IP) " and the next switch number
// for a switch without an address.
std::string automaticNetworkNodeName(const std::vector<NetworkNode>& nodes, std::string_view typeKey);
std::string switchWithoutAddressName(const std::vector<NetworkNode>& nodes);

// The list with the node plugged into the parent (none: the top level), at its place in the list;
// none when the parent is the node itself or lies below it.
std::optional<std::vector<NetworkNode>> movedNetworkNode(const std::vector<NetworkNode>& nodes,
                                                         const std::string& id,
                                                         const std::optional<std::string>& parentId);
// The same for the node at the place (a file may hold two nodes under one id: only this one moves).
std::optional<std::vector<NetworkNode>> movedNetworkNodeAt(const std::vector<NetworkNode>& nodes,
                                                           std::size_t place,
                                                           const std::optional<std::string>& parentId);

// The list without the node, the nodes plugged directly into it lifted to its parent, and the node
// to select next: its parent, else the first node left, else none.
struct NetworkNodeRemoval {
  std::vector<NetworkNode> nodes;
  std::optional<std::string> selected;
};
NetworkNodeRemoval removedNetworkNode(const std::vector<NetworkNode>& nodes, const std::string& id);
// The same for the node at the place (a file may hold two nodes under one id: only this one goes). The
// nodes plugged into its id are lifted only when it is the first node of its id, the one they hang under.
NetworkNodeRemoval removedNetworkNodeAt(const std::vector<NetworkNode>& nodes, std::size_t place);

}  // namespace orbisane
