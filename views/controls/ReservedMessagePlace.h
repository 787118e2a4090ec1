#pragma once

#include "orbisane_app_export.h"

class QWidget;

namespace orbisane::views {

// A place that a message line (shown only while it has a message) always holds in its column, as
// high as two lines of its text: the controls around it stay where they are when a message comes
// or goes, so that a click or typing meant for them lands there.
ORBISANE_APP_EXPORT QWidget* reservedMessagePlace(QWidget* message, int lines = 2);

}  // namespace orbisane::views
