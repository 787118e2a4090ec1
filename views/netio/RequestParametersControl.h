#pragma once

#include "orbisane_app_export.h"
#include "views/forms/Controls.h"

namespace orbisane::views::netio {

// The request parameters of a virtual input: one row per parameter ("network-input-request-parameter-"
// and its id) with its name and value fields and a delete button, each found by the parameter's id,
// and "Add parameter" ("network-input-request-parameter-add") that appends an empty one. Every
// keystroke, deletion and addition reports the whole list.
ORBISANE_APP_EXPORT forms::Control requestParametersControl();

}  // namespace orbisane::views::netio
