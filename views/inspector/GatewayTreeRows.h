#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "orbisane_app_export.h"
#include "views/inspector/ProjectTreeRows.h"
#include "views/inspector/TreeRow.h"

namespace orbisane::views::inspector {

// One node of the gateway tree, a constant: the same tree for every project.
struct ServerNodeSpec {
  std::string_view id;
  std::string_view label;
  std::string_view icon;  // empty for the three group rows
  bool showsBadge = false;
  std::vector<ServerNodeSpec> children;
};

// The gateway tree: "Server" with the gateway, its interfaces and its engines with the internal
// services (43 nodes, 38 with a badge).
const ServerNodeSpec& serverTree();

// The enabled flag of each node that shows a badge, by node id.
using EnabledFlags = std::map<std::string, bool, std::less<>>;

// The rows in display order, depth first, with each row's guide columns and last-child flag; the
// children of a collapsed node are left out. A badge reads the node's flag, false when it has none.
ORBISANE_APP_EXPORT TreeRows buildGatewayTreeRows(const CollapsedSet& collapsed, const EnabledFlags& enabled);

// The badge text of a flag.
inline std::string_view badgeText(bool enabled) { return enabled ? "Enabled" : "Disabled"; }

}  // namespace orbisane::views::inspector
