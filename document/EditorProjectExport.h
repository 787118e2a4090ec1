#pragma once

#include "core/Json.h"
#include "orbisane_app_export.h"
#include "services/ProjectExportService.h"

namespace orbisane::document {

class EditorShellPageState;

// Writes the open project as it is now, unsaved changes and the gateway settings as edited included,
// where the user chooses, and says where or why not. The project, its file, its unsaved state and the
// autosave stay as they are. Nothing without a project.
ORBISANE_APP_EXPORT void exportProjectFile(EditorShellPageState& state, const ExportPathChooser& choose);

// Stores a project block downloaded from a gateway as a new project under a name whose file does not
// exist yet, lists it and opens it. Throws with the user's message.
ORBISANE_APP_EXPORT void openProjectFromGateway(EditorShellPageState& state, Json block);

}  // namespace orbisane::document
