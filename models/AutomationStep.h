#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "models/TableRecord.h"

namespace orbisane {

// "automation-step-<microseconds>-<n>".
std::string newAutomationStepId();

// A step of an automation: send a value to a KNX group address, or pause. Every step carries all
// fields whatever its kind. The duration is any number, written as a real (1 is written 1.0); a step
// without a text id fails the read.
struct AutomationStep : TableRecord<AutomationStep, UnknownKeys::KeptAfter> {
  ReadOnly<std::string> id;
  ReadOnly<std::string> kind{"send-knx-value"};  // or "pause"
  ReadOnly<std::string> groupAddress;
  ReadOnly<std::string> dataType{"1.001"};
  ReadOnly<std::string> value{"1"};
  ReadOnly<double> durationFactor{1};
  ReadOnly<std::string> durationTimeBase{"seconds"};  // "milliseconds", "seconds" or "minutes"

  // "Pause 2 s", "Pause 0.5 min", "Pause 3 hours" for a pause; "Send 0 -> 1/2/3" or
  // "Send 0 -> (no group)" for every other kind.
  std::string describe() const;

  template <class R = AutomationStep>
  static const auto& fields() {
    static const auto table = std::tuple{
        field("id", &R::id).required(),
        field("kind", &R::kind),
        field("groupAddress", &R::groupAddress),
        field("dataType", &R::dataType),
        field("value", &R::value),
        field("durationFactor", &R::durationFactor),
        field("durationTimeBase", &R::durationTimeBase),
    };
    return table;
  }
};

// A new step: send "1" as "1.001" to no group yet, the pause fields at 1 second.
AutomationStep createAutomationStep();

// The duration typed for a pause: a decimal number with blanks around it and an exponent allowed. A
// text that is no number, the empty text and one that reads as infinity or not-a-number (or overflows)
// give 1; a negative number gives 0. The result is always finite and 0 or more.
double durationOfText(std::string_view text);

// Instantiated once, in AutomationStep.cpp.
extern template class TableRecord<AutomationStep, UnknownKeys::KeptAfter>;

}  // namespace orbisane
