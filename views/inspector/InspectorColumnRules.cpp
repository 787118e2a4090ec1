/*
 * Works out the split of the inspector column and the tree node that a shell change selects, as
 * plain computation without widgets.
 */
#include "views/inspector/InspectorColumnRules.h"

#include <algorithm>

#include "views/inspector/InspectorNodeIds.h"

namespace orbisane::views::inspector {

ColumnLayout ColumnLayout::of(double columnHeight, double treeShare) {
  ColumnLayout layout;
  layout.available = std::max(columnHeight - kSplitterHeight, kMinAvailable);
  // A height of 608 and a share of 0.5 give 600 available and 300 for the tree. The floor of 160
  // on available keeps the clamp's lower bound from passing its upper one.
  layout.treeHeight = std::clamp(treeShare * layout.available, kMinSide, layout.available - kMinSide);
  return layout;
}

double ColumnLayout::shareAfterDrag(double dy) const {
  return std::clamp((treeHeight + dy) / available, kMinSide / available, 1 - kMinSide / available);
}

std::optional<std::string> nodeSelectedByShell(const ShellSelection& previous, const ShellSelection& next) {
  std::optional<std::string> node;
  const auto check = [&](const std::optional<std::string>& before, const std::optional<std::string>& now,
                         std::string (*nodeOf)(std::string_view)) {
    // A selection that was cleared is skipped, so closing a page selects no node.
    if (now && now != before) node = nodeOf(*now);
  };
  check(previous.objectId, next.objectId, node_ids::functionNode);
  check(previous.panelId, next.panelId, node_ids::panelNode);
  check(previous.pageId, next.pageId, node_ids::pageNode);
  return node;
}

}  // namespace orbisane::views::inspector
