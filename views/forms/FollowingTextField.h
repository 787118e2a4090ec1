#pragma once

#include "orbisane_app_export.h"
#include "views/forms/FormTable.h"

namespace orbisane::forms {

// A text field that shows the value and follows the record: it cannot be focused or edited, and
// reports nothing; while not enabled it is greyed out as well.
ORBISANE_APP_EXPORT Control followingTextField(bool enabled);

}  // namespace orbisane::forms
