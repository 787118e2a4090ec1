/*
 * Groups addresses by main and middle number once, then flattens that grouping into display rows
 * for a given query and set of open groups. The groups hold their own copies of the addresses, so
 * building rows does not need the original list. Open groups are identified by text keys such as
 * "1" and "1/2", which the row builder and the starting state both use.
 */
#include "models/KnxGroupAddressTree.h"

#include <algorithm>

#include "utils/KnxCsvReader.h"
#include "utils/Numbers.h"
#include "utils/Text.h"

namespace orbisane {

namespace {

// The result has at least one part, even for an empty address, so reading parts[0] needs no check.
// "1//3" gives three parts with an empty middle one.
std::vector<std::string> partsOf(std::string_view address) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t slash = address.find('/'); slash != std::string_view::npos;
       slash = address.find('/', start)) {
    parts.emplace_back(address.substr(start, slash - start));
    start = slash + 1;
  }
  parts.emplace_back(address.substr(start));
  return parts;
}

// Only the address's texts are lower-cased here, so the query must already be in lower case to
// match.
bool matches(const KnxGroupAddress& address, std::string_view query) {
  if (query.empty()) return true;
  for (const std::string* text : {&address.address(), &address.name(), &address.dpt()}) {
    if (text::toLowerCase(*text).find(query) != std::string::npos) return true;
  }
  return false;
}

// The key, a blank and the group's name when the names have a non-empty one; else the key alone.
std::string groupLabel(const std::string& key, const KnxGroupNameMap& names) {
  const auto found =
      std::find_if(names.begin(), names.end(), [&](const auto& entry) { return entry.first == key; });
  return found == names.end() || found->second.empty() ? key : key + " " + found->second;
}

}  // namespace

KnxGroupAddressTree::KnxGroupAddressTree(const std::vector<KnxGroupAddress>& addresses) {
  for (const KnxGroupAddress& address : addresses) {
    const std::vector<std::string> parts = partsOf(address.address());
    // Addresses with fewer than three parts, or whose first two are not whole numbers, do not
    // appear in the tree.
    if (parts.size() < 3) continue;
    const std::optional<std::int64_t> main = parseWholeNumber(parts[0]);
    const std::optional<std::int64_t> middle = parseWholeNumber(parts[1]);
    if (!main || !middle) continue;
    groups_[*main][*middle].push_back(address);
  }
  for (auto& [main, middles] : groups_) {
    for (auto& [middle, list] : middles) {
      // The stable sort leaves addresses that compare as equal, such as duplicates, in their
      // imported order.
      std::stable_sort(list.begin(), list.end(), [](const KnxGroupAddress& a, const KnxGroupAddress& b) {
        return compareKnxGroupAddresses(a.address(), b.address()) < 0;
      });
    }
  }
}

std::vector<KnxTreeNode> KnxGroupAddressTree::visibleNodes(std::string_view query,
                                                           const std::set<std::string>& expanded,
                                                           const KnxGroupNameMap& names) const {
  // While searching, every group with a match is shown open, whatever the expanded set says.
  const bool searching = !query.empty();
  std::vector<KnxTreeNode> rows;
  for (const auto& [main, middles] : groups_) {
    const std::string mainKey = std::to_string(main);
    const bool mainOpen = searching || expanded.contains(mainKey);
    // The rows below a main group are collected first, because only then is it known whether the
    // group itself is shown.
    std::vector<KnxTreeNode> below;
    bool anyMiddle = false;
    for (const auto& [middle, list] : middles) {
      // These pointers refer into the stored groups, which do not change during this call.
      std::vector<const KnxGroupAddress*> shown;
      for (const KnxGroupAddress& address : list) {
        if (matches(address, query)) shown.push_back(&address);
      }
      if (searching && shown.empty()) continue;
      // Set before the test for a closed main group, which needs to know that it has content but
      // adds no rows for it.
      anyMiddle = true;
      if (!mainOpen) continue;
      const std::string middleKey = mainKey + "/" + std::to_string(middle);
      const bool middleOpen = searching || expanded.contains(middleKey);
      below.push_back(
          {KnxTreeNode::Kind::Middle, middleKey, groupLabel(middleKey, names), std::nullopt, middleOpen});
      if (!middleOpen) continue;
      for (const KnxGroupAddress* address : shown) {
        // Stored addresses have at least two slashes, so the last one is always found: "1/2/3"
        // named "Kitchen light" is labelled "3 Kitchen light".
        const std::string last = address->address().substr(address->address().rfind('/') + 1);
        below.push_back(
            {KnxTreeNode::Kind::Address, address->address(), last + " " + address->name(), *address, false});
      }
    }
    if (!anyMiddle) continue;
    rows.push_back({KnxTreeNode::Kind::Main, mainKey, groupLabel(mainKey, names), std::nullopt, mainOpen});
    rows.insert(rows.end(), below.begin(), below.end());
  }
  return rows;
}

KnxGroupAddressTree::Start KnxGroupAddressTree::startFor(const std::vector<KnxGroupAddress>& addresses,
                                                         std::string_view fieldText) const {
  Start start;
  const std::string typed = text::trim(fieldText);
  // The search runs over the given list, not the tree, so an address that the tree left out can
  // still be selected.
  const auto found = std::find_if(addresses.begin(), addresses.end(),
                                  [&](const KnxGroupAddress& address) { return address.address() == typed; });
  if (found != addresses.end()) {
    start.selected = *found;
    const std::vector<std::string> parts = partsOf(found->address());
    // For "1/2/3" this opens "1" and "1/2", so that the selected row is visible.
    start.expanded.insert(parts[0]);
    if (parts.size() > 1) start.expanded.insert(parts[0] + "/" + parts[1]);
  }
  // A found address has already opened a group, so this applies only without one; a sole main
  // group is then opened to save a step.
  if (start.expanded.empty() && groups_.size() == 1)
    start.expanded.insert(std::to_string(groups_.begin()->first));
  return start;
}

}  // namespace orbisane
