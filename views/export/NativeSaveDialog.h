#pragma once

#include "orbisane_app_export.h"
#include "services/ProjectExportService.h"

class QWidget;

namespace orbisane::views {

// The system's save-file dialog for an export: the request's title, starting in the folder an export
// was last saved in while it exists (else the request's folder) with the request's file name
// suggested, all file types offered, and a question before an existing file is replaced.
ORBISANE_APP_EXPORT ExportPathChooser nativeSaveDialog(QWidget* parent);

}  // namespace orbisane::views
