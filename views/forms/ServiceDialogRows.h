#pragma once

#include <functional>
#include <utility>

#include "views/forms/Controls.h"
#include "views/forms/FormTable.h"

// The rows of a service whose devices are edited in a dialog (Apple TV, Hue, IR): its switch, its label
// and the row whose button opens the dialog, which hands its record back.
namespace orbisane::forms {

// Enabled, Label, then the dialog's row.
template <class R>
FormTable<R> switchLabelAndDialogRows(const char* enabledHelp, const char* labelHelp, FormRow<R> dialogRow) {
  return {
      row(&R::enabled, "Enabled", enabledBox(), enabledHelp).named("enabled"),
      row(&R::label, "Label", textField(), labelHelp).named("label"),
      std::move(dialogRow),
  };
}

// The dialog's record handed to `take` with the switch and label of the form's record when the
// dialog opened: the form edits those two, the dialog the rest.
template <class R>
std::function<void(const R&)> keepingSwitchAndLabel(std::function<void(const R&)> take, R opened) {
  return [take = std::move(take), opened = std::move(opened)](const R& next) {
    take(next.with(&R::enabled, opened.enabled()).with(&R::label, opened.label()));
  };
}

}  // namespace orbisane::forms
