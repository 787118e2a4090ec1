#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

namespace orbisane::views::inspector {

// One row of an inspector tree as it is drawn: built by the tree's row rules, painted by the row
// list. Rows are values; a rebuild makes them anew.
struct TreeRow {
  std::string nodeId;
  std::string text;
  std::string_view icon;  // a ligature of the icon font (static text); empty: no icon
  int depth = 0;
  bool hasChildren = false;
  bool expanded = true;  // only meaningful with children
  // The gateway tree's drawing: one flag per ancestor column (a dashed guide line when true) and
  // whether the node is the last child of its parent (its connector then stops at half height).
  std::vector<bool> guides;
  bool isLastChild = true;
  std::optional<bool> enabled;  // the badge: none for rows without one

  bool operator==(const TreeRow&) const = default;
};

using TreeRows = std::vector<TreeRow>;

// The node ids of the rows the user collapsed.
using CollapsedSet = std::unordered_set<std::string>;

// Appends a row of a tree, expanded unless the user collapsed it (only a row with children is ever
// collapsed), and returns it: its children follow when it has some and is expanded.
inline TreeRow& appendTreeRow(TreeRows& rows, const CollapsedSet& collapsed, std::string nodeId,
                              std::string text, std::string_view icon, int depth, bool hasChildren) {
  TreeRow& row = rows.emplace_back();
  row.expanded = !hasChildren || collapsed.count(nodeId) == 0;
  row.nodeId = std::move(nodeId);
  row.text = std::move(text);
  row.icon = icon;
  row.depth = depth;
  row.hasChildren = hasChildren;
  return row;
}

// Called with a row's node id and text when the user taps the row.
using TreeTap = std::function<void(const std::string& nodeId, const std::string& text)>;

}  // namespace orbisane::views::inspector
