#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/ObjectList.h"
#include "core/SmartObject.h"
#include "models/PageSpec.h"
#include "models/PanelSpec.h"
#include "orbisane_app_export.h"
#include "views/inspector/TreeRow.h"

namespace orbisane::views::inspector {

// What the project tree shows: the open project's name (none: no project) and its lists.
struct ProjectTreeInputs {
  std::optional<std::string> projectName;
  const std::vector<PanelSpec>* panels = nullptr;
  const std::vector<PageSpec>* pages = nullptr;
  const ObjectList* objects = nullptr;
};

// The tree label of an object type, as its descriptor gives it ("switch" gives "Switch"); a type
// without a descriptor reads as itself with spaces for dashes and its first letter in upper case,
// "Function" when that leaves nothing.
ORBISANE_APP_EXPORT std::string functionTreeTypeLabel(std::string_view type);
// The icon of an object type's rows, as its descriptor gives it; a puzzle piece for unknown types.
ORBISANE_APP_EXPORT std::string_view functionTreeTypeIcon(std::string_view type);
// An object's row text: its type label, " - ", its label or "Unnamed".
std::string objectRowText(const SmartObject& object);

// The rows in display order: the project, each panel with the objects lying directly on it and then
// its pages by ascending index, each page with its objects in list order. The children of a collapsed
// node are left out.
ORBISANE_APP_EXPORT TreeRows buildProjectTreeRows(const ProjectTreeInputs& inputs,
                                                  const CollapsedSet& collapsed);

// Where a selection made elsewhere leads the tree: the node to highlight and the nodes to expand so
// that its row shows. None when the tree ignores the id (a gateway node, an object or page that does
// not exist).
struct HighlightFollow {
  std::string highlight;
  std::vector<std::string> expand;
};
ORBISANE_APP_EXPORT std::optional<HighlightFollow> followSelection(const std::string& nodeId,
                                                                   const ProjectTreeInputs& inputs);

}  // namespace orbisane::views::inspector
