#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "models/KnxGroupAddress.h"
#include "models/KnxGroupNames.h"

namespace orbisane {

// One visible row of the group-address browser.
struct KnxTreeNode {
  enum class Kind { Main, Middle, Address };
  Kind kind = Kind::Main;
  std::string key;    // "1" for a main group, "1/2" for a middle group, the address text for an address
  std::string label;  // "1 Lighting", "1/2 Ground floor", "3 Kitchen light"
  std::optional<KnxGroupAddress> address;
  bool open = false;  // a group row shown open (searching, or its key expanded)
  bool operator==(const KnxTreeNode&) const = default;
};

// The imported addresses as main groups, middle groups and addresses. Addresses with fewer than three
// parts, or whose main or middle part is not a whole number, are left out; each middle group's
// addresses are in address order.
class KnxGroupAddressTree {
 public:
  explicit KnxGroupAddressTree(const std::vector<KnxGroupAddress>& addresses);

  std::size_t mainGroupCount() const { return groups_.size(); }

  // The rows shown for the search query (trimmed and lower-cased by the caller; empty: not searching)
  // and the expanded group keys. While searching, only groups with a matching address (by address,
  // name or datapoint type) are shown, all of them open.
  std::vector<KnxTreeNode> visibleNodes(std::string_view query, const std::set<std::string>& expanded,
                                        const KnxGroupNameMap& names) const;

  // Where the browser starts for the text of the field it was opened from: the address with exactly
  // that (trimmed) text selected and its main and middle keys expanded as written; or, with nothing
  // expanded and a single main group, that group expanded.
  struct Start {
    std::optional<KnxGroupAddress> selected;
    std::set<std::string> expanded;
  };
  Start startFor(const std::vector<KnxGroupAddress>& addresses, std::string_view fieldText) const;

 private:
  using Middles = std::map<std::int64_t, std::vector<KnxGroupAddress>>;
  std::map<std::int64_t, Middles> groups_;
};

}  // namespace orbisane
