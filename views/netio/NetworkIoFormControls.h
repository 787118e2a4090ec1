#pragma once

#include <string>
#include <vector>

#include "orbisane_app_export.h"
#include "views/forms/Controls.h"

// The controls of the network I/O gateway's forms that the shared ones do not cover.
namespace orbisane::views::netio {

// One chip per option, 6 pixels apart; the chip of the stored value is marked (none for a value
// outside the options) and a tap stores its option's value. Each chip is named by the field's name,
// "-" and its option's value.
ORBISANE_APP_EXPORT forms::Control choiceChips(std::vector<forms::Option> options);

// A note in amber type ("network-output-ssh-note"), captionless.
ORBISANE_APP_EXPORT forms::Control amberNote(std::string text);

}  // namespace orbisane::views::netio
