/*
 * Creates automation steps, describes them in one line and reads the duration typed for a pause.
 */
#include "models/AutomationStep.h"

#include <cmath>
#include <map>

#include "core/Identifiers.h"
#include "models/TableRecordDefinitions.h"
#include "utils/Numbers.h"

namespace orbisane {

namespace {

std::string shortTimeBase(const std::string& base) {
  static const std::map<std::string, std::string, std::less<>> shortForms = {
      {"milliseconds", "ms"}, {"seconds", "s"}, {"minutes", "min"}};
  const auto it = shortForms.find(base);
  // A base that is not listed is shown as stored, which is how "hours" appears in full.
  return it == shortForms.end() ? base : it->second;
}

}  // namespace

std::string newAutomationStepId() { return makeIdentifier("automation-step"); }

std::string AutomationStep::describe() const {
  if (kind() == "pause")
    return "Pause " + shortestNumberText(durationFactor()) + " " + shortTimeBase(durationTimeBase());
  return "Send " + value() + " -> " + (groupAddress().empty() ? "(no group)" : groupAddress());
}

AutomationStep createAutomationStep() {
  return AutomationStep{}.with(&AutomationStep::id, newAutomationStepId());
}

double durationOfText(std::string_view text) {
  constexpr double kUnreadable = 1;
  // Unreadable text becomes 1 before the sign test, so "abc" gives 1 while "-3" gives 0 and "2.5"
  // stays 2.5.
  const double typed = parseFiniteNumber(text).value_or(kUnreadable);
  // Negative zero fails the test as well and comes out as plain 0.
  return typed > 0 ? typed : 0.0;
}

template class TableRecord<AutomationStep, UnknownKeys::KeptAfter>;

}  // namespace orbisane
