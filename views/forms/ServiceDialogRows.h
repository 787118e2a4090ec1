#pragma once

#include <functional>
#include <utility>

#include "services/GatewayLink.h"
#include "views/forms/Controls.h"
#include "views/forms/FormTable.h"
#include "views/forms/RecordDialogRow.h"
#include "views/forms/ServiceDialogRequest.h"
#include "views/forms/ServiceLabelRow.h"

// The rows of a service whose devices are edited in a dialog (Apple TV, Hue, IR): its switch, its label
// and the row whose button opens the dialog, which hands its record back.
namespace orbisane::forms {

// Enabled, Label, then the dialog's row.
template <class R>
FormTable<R> switchLabelAndDialogRows(const char* enabledHelp, FormRow<R> dialogRow) {
  return {
      row(&R::enabled, "Enabled", enabledBox(), enabledHelp).named("enabled"),
      serviceLabelRow<R>().named("label"),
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

// What the service's dialog is opened with for a press of its row's button: the record shown, the
// gateway as edited, the window, and every record it hands back with the switch and label of the
// record shown.
template <class R>
ServiceDialogRequest<R> serviceDialogRequest(const RecordDialogPress<R>& press) {
  return {press.shown, GatewayLink::of(press.now.gatewaySettings), press.window,
          keepingSwitchAndLabel<R>(press.take, press.shown)};
}

}  // namespace orbisane::forms
