#pragma once

#include "views/forms/Controls.h"

// A text field over a property that another field of the same form also edits (a device id and a
// group address over one key). The builder fills a field only when the form's key changes, so each of
// the two keeps its own text; these controls bring a field up to the object's value when it is shown.
namespace orbisane::views::devices {

enum class RefillWhen {
  EveryShowing,  // one text for both fields: each showing takes what the other one typed
  FirstShowing,  // a text of its own, taken from the object when the field is first shown
};

// The control shown as inner shows it, refilled with the form's value of the field's key.
forms::Control refilledOnShow(forms::Control inner, RefillWhen when);

}  // namespace orbisane::views::devices
