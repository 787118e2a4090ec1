#pragma once

#include <string_view>

#include "views/forms/Controls.h"
#include "views/forms/ObjectForm.h"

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

// The row with the help of the form's own entry for it (the form's general text without one), where
// the key of its field names the other field's help.
forms::ObjectRow helpedAs(forms::ObjectRow row, const forms::ObjectFormSpec& spec, std::string_view entry);

}  // namespace orbisane::views::devices
