#pragma once

#include <string>

#include "core/Json.h"

namespace orbisane::app {
class EditorShellPage;
}

namespace orbisane::bench {

// The whole editor window, shown at 1920 x 1080 with autosave off, with the project opened from a file
// of that name written into the run's folder, as the user opens a project. The window is kept for the
// rest of the run (its widgets go with the process).
app::EditorShellPage& openEditorWindow(const Json& project, const std::string& name);

}  // namespace orbisane::bench
