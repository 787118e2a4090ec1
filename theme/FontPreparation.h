#pragma once

#include "orbisane_app_export.h"

namespace orbisane::theme {

// The font work every start does before the window can measure its first text: the system's font list
// is read into the font database, the icon font is registered and the interface font's fallback
// families are chosen. Those results are shared by every thread (behind the font database's lock), so
// this may run on a thread of its own while the window's thread builds the widgets; the window's thread
// then waits for it only if it measures text before it is done. Needs the application object.
ORBISANE_APP_EXPORT void prepareFonts();

}  // namespace orbisane::theme
