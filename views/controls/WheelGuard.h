#pragma once

#include "orbisane_app_export.h"

class QWidget;

namespace orbisane::views {

// A value control (a drop-down, a spin box, a slider, a tab bar) takes the mouse wheel only while it
// has the keyboard focus; otherwise a wheel turn over it goes on to what encloses it, so the form
// scrolls and no value or tab changes. The wheel never gives it the focus (a click or Tab does).
ORBISANE_APP_EXPORT void guardWheel(QWidget* control);

// Guards every value control of the application as it is first shown, the controls of the forms and
// those a view builds itself alike. Scroll bars keep the wheel.
ORBISANE_APP_EXPORT void guardWheelEverywhere();

}  // namespace orbisane::views
