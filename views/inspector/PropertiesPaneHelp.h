#pragma once

#include <vector>

#include "core/ObjectList.h"
#include "core/SmartObject.h"
#include "models/PageSpec.h"
#include "orbisane_app_export.h"
#include "views/inspector/InspectorSelection.h"

namespace orbisane::views::inspector {

// The title and text of the help panel for the selection: nothing selected gives the general help;
// a gateway-tree node with an entry of its own, an object, or any other node gives the help a form
// reported, else the node's built-in entry; a page always gives the page entry.
ORBISANE_APP_EXPORT ReportedHelp paneHelp(const InspectorSelection& selection,
                                          const std::vector<PageSpec>& pages, const ObjectList& objects);

}  // namespace orbisane::views::inspector
