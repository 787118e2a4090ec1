#pragma once

#include "orbisane_app_export.h"
#include "views/forms/FormTable.h"

namespace orbisane::forms {

// A switch with the word "On" or "Off" beside it, following its state, in place of a caption.
ORBISANE_APP_EXPORT Control onOffSwitch();

}  // namespace orbisane::forms
