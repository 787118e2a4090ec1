/*
 * Reads the nodes of the network tree, resolves their types and names, walks the tree and checks
 * IPv4 addresses. Nodes lie in a flat list and point to their parent by id, so the tree exists
 * only through those links.
 */
#include "models/NetworkNode.h"

#include <algorithm>
#include <set>

#include "core/Identifiers.h"
#include "models/TableRecordDefinitions.h"
#include "utils/Text.h"

namespace orbisane {

// Without " / " the search gives npos, and substr then returns the whole label.
std::string_view NetworkNodeType::shortLabel() const { return label.substr(0, label.find(" / ")); }

// The result points into the type table and is null for an unknown key.
const NetworkNodeType* networkNodeType(std::string_view key) {
  const auto* found = std::find_if(kNetworkNodeTypes.begin(), kNetworkNodeTypes.end(),
                                   [&](const NetworkNodeType& type) { return type.key == key; });
  return found == kNetworkNodeTypes.end() ? nullptr : found;
}

std::string_view networkNodeIcon(std::string_view typeKey) {
  const NetworkNodeType* type = networkNodeType(typeKey);
  // An unknown key takes the icon of the table's last row, so the order of the table matters.
  return (type ? *type : kNetworkNodeTypes.back()).icon;
}

NetworkNode NetworkNode::fromJson(const Json& map) {
  // The qualified call runs the base class's strict read; the steps after it repair what that read
  // lets through.
  NetworkNode node = TableRecord::fromJson(map);
  if (!map.is_object() || JsonFields(map).value("id") == nullptr)
    node = node.with(&NetworkNode::id, newNetworkNodeId());
  if (networkNodeType(node.type()) == nullptr) node = node.with(&NetworkNode::type, "other");
  if (node.parentId() && node.parentId()->empty()) node = node.with(&NetworkNode::parentId, std::nullopt);
  return node;
}

std::string NetworkNode::displayName() const {
  std::string trimmed = text::trim(name());
  if (!trimmed.empty()) return trimmed;
  if (!ip().empty()) return ip();
  if (const NetworkNodeType* known = networkNodeType(type())) return std::string(known->label);
  return "Node";
}

std::string newNetworkNodeId() { return makeIdentifier("net-node"); }

std::vector<std::string> networkSubtreeIds(const std::vector<NetworkNode>& nodes, const std::string& rootId) {
  std::vector<std::string> ids = {rootId};
  std::set<std::string> seen = {rootId};
  // A child may stand before its parent in the list, so passes repeat until one adds nothing. For
  // root A and the list C (under B), B (under A), the first pass adds B and the second C. The seen
  // set also ends the walk when parents form a loop.
  for (bool added = true; added;) {
    added = false;
    for (const NetworkNode& node : nodes) {
      if (node.parentId() && seen.count(*node.parentId()) && seen.insert(node.id()).second) {
        ids.push_back(node.id());
        added = true;
      }
    }
  }
  return ids;
}

bool isIPv4Address(std::string_view input) {
  const std::string text = text::trim(input);
  int groups = 0;
  std::size_t start = 0;
  while (true) {
    // The last group has no dot after it; the cut to the text's size marks the end for the test
    // below.
    const std::size_t end = std::min(text.find('.', start), text.size());
    const std::string_view group = std::string_view(text).substr(start, end - start);
    // Refuses "1..2.3" and a dot at the end, and three digits at most keep the number far from
    // overflow.
    if (group.empty() || group.size() > 3) return false;
    int value = 0;
    for (const char c : group) {
      if (c < '0' || c > '9') return false;
      value = value * 10 + (c - '0');
    }
    if (value > 255 || ++groups > 4) return false;
    // "1.2.3" ends here with three groups and fails.
    if (end == text.size()) return groups == 4;
    start = end + 1;
  }
}

template class TableRecord<NetworkNode, UnknownKeys::KeptAfter>;

}  // namespace orbisane
