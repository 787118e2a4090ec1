#pragma once

#include <memory>
#include <string>

#include "views/forms/FormTable.h"

namespace orbisane::views::logic {

// The control of a Logic Studio switch row: the switch, named by the field, and after it the text of
// its state ("Gate" or "Gate off"). It stands without a caption (or under the row's caption, when
// captioned) and is filled anew whenever the record it shows holds another value.
forms::Control logicSwitch(std::string onText, std::string offText, bool captioned = false);

}  // namespace orbisane::views::logic
