#pragma once

#include "orbisane_app_export.h"
#include "views/forms/FormTable.h"

namespace orbisane::forms {

// A text field of several lines that takes line breaks and reports the whole text on every change;
// the row's hint shows while it is empty.
struct LinesOptions {
  int lines = 3;
  bool monospace = false;
};
ORBISANE_APP_EXPORT Control linesField(LinesOptions options = {});

}  // namespace orbisane::forms
