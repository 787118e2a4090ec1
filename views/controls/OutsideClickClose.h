#pragma once

#include "orbisane_app_export.h"

class QDialog;

namespace orbisane::views {

// Makes a click outside the dialog, on the application's windows beneath it, close the dialog as
// "Cancel" does. The dialog keeps its own modality. Each window beneath is dimmed from inside (a child
// "window-dimming" over it that lays a scrim over what it draws), so it stays drawn on any window
// system; frameless windows over the parts of those windows that the dialog leaves uncovered
// (objectName "outside-click-barrier") take the clicks there and show those parts as the windows draw
// them, dimming included.
ORBISANE_APP_EXPORT void closeOnOutsideClick(QDialog* dialog);

// Dims the application's windows beneath the dialog in the same way, for a dialog that a click
// outside must not close (one holding edits not yet saved): the click there is swallowed.
ORBISANE_APP_EXPORT void dimWindowsBeneath(QDialog* dialog);

// Whether the dialog dims the windows beneath it in the shared way (through either of the above).
ORBISANE_APP_EXPORT bool dimsWindowsBeneath(const QDialog* dialog);

}  // namespace orbisane::views
