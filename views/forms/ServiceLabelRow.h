#pragma once

#include "views/forms/Controls.h"
#include "views/forms/FormTable.h"

// The Label row of the services of the Server tree: the same caption, field and help on every form.
namespace orbisane::forms {

inline constexpr const char* kServiceLabelHelp = "This service's own name, shown in the Server tree.";

template <class R>
FormRow<R> serviceLabelRow() {
  return row(&R::label, "Label", textField(), kServiceLabelHelp);
}

}  // namespace orbisane::forms
