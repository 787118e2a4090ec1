#pragma once

#include <string>

#include "views/forms/FormTable.h"

// Controls of the device forms beyond the shared ones of forms/Controls.h.
namespace orbisane::views::devices {

// The inner control, filled again from the object the first time its row is shown after the form was
// built with the row hidden: a field that shares its key with another field of the form (a scene's
// Group Address and Device ID) shows what the object holds when it appears, and keeps its own text
// from then on.
forms::Control filledWhenFirstShown(forms::Control inner);

// Grey read-only text that shows what the drop-down named protocolBox of the same form shows, at
// once when it changes; it stores and reports nothing.
forms::Control protocolEcho(std::string protocolBox);

// A switch followed by "Enabled" while it is on and "Disabled" while it is off, in place of a caption.
forms::Control enabledToggle();

// Grey text under the row's caption, in place of a control.
forms::Control greyText(std::string text);

}  // namespace orbisane::views::devices
