#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "views/forms/Controls.h"
#include "views/forms/FormTable.h"

// The rows that the ring groups' and the door stations' forms share: what happens when they ring (the
// ringtone on the clients and the KNX telegram with its address, value and pulse), and their
// drop-downs, which show a stored value outside their options as an extra entry and write only when
// the user picks.
namespace orbisane::views::sip {

inline constexpr std::string_view kKnxSwitchAction = "knx-send-switch-dpt-1";
inline constexpr std::string_view kKnxByteAction = "knx-send-byte-unsigned-dpt-5";

// "No action", then "Open Panel/Page on Every Client" (withPageAction), then the two KNX actions.
std::vector<forms::Option> ringActionOptions(bool withPageAction);
const std::vector<forms::Option>& ringtoneOptions();
const std::vector<forms::Option>& intercomDeviceTypeOptions();

// A drop-down of the dialogs: a stored value that no option holds (the empty text included) is an extra
// entry showing that value, and nothing is written until the user picks.
forms::Control keptDropdown(std::vector<forms::Option> options);

inline bool writesKnx(const std::string& action) {
  return action == kKnxSwitchAction || action == kKnxByteAction;
}

template <class R>
forms::FormRow<R> ringtoneEnabledRow() {
  return forms::row(&R::ringtoneEnabled, "Ring on Clients", forms::toggle("Ring on Clients"), "");
}

template <class R>
forms::FormRow<R> ringtoneRow() {
  return forms::row(&R::ringtoneId, "Ringtone", keptDropdown(ringtoneOptions()), "")
      .named("ringtone")
      .shownWhen([](const R& record) { return record.ringtoneEnabled(); });
}

template <class R>
forms::FormRow<R> triggerAddressRow() {
  return forms::row(&R::externalTriggerGroupAddress, "Group Address", forms::knxAddressOnlyField(), "")
      .named("group-address")
      .hint("1/4/1")
      .shownWhen([](const R& record) { return writesKnx(record.commandToExecute()); });
}

// A whole number kept within 0 to 255; a text that is not one gives 1.
template <class R>
forms::FormRow<R> triggerValueRow() {
  return forms::row(&R::externalTriggerValue, "Value to Send", forms::numberField(), "")
      .named("value-to-send")
      .clampedTo(0, 255)
      .shownWhen([](const R& record) { return record.commandToExecute() == kKnxByteAction; });
}

// Seconds kept within 0.1 to 60, shown in their real form ("2.0"); a text that is not a number gives
// 2.0.
template <class R>
forms::FormRow<R> triggerPulseRow() {
  return forms::row(&R::externalTriggerPulseSeconds, "Pulse Duration (seconds)",
                    forms::numberField({.realsInFull = true}), "")
      .named("pulse-duration")
      .clampedTo(0.1, 60.0)
      .shownWhen([](const R& record) { return record.commandToExecute() == kKnxSwitchAction; });
}

}  // namespace orbisane::views::sip
