#pragma once

#include <string>

#include "orbisane_app_export.h"
#include "views/forms/FormTable.h"

namespace orbisane::forms {

// A switch with the word "On" or "Off" beside it, following its state, in place of a caption.
ORBISANE_APP_EXPORT Control onOffSwitch();

// The same switch with words of its own, `spacing` pixels from it; the word is named after the switch
// with wordSuffix ("-text"), or not at all while the suffix is empty. A wrapped word runs on over
// several lines, the switch standing at the top.
struct SwitchWords {
  std::string on;
  std::string off;
  std::string wordSuffix;
  int spacing;
  bool wrapped = false;
};
ORBISANE_APP_EXPORT Control switchWithWords(SwitchWords words);

}  // namespace orbisane::forms
