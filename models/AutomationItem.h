#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "models/AutomationStep.h"
#include "models/TableRecord.h"

namespace orbisane {

// "automation-item-<microseconds>-<n>".
std::string newAutomationItemId();

// An automation: a KNX telegram on the trigger group (of the trigger value; an empty value matches
// any) runs the steps in order. onRetrigger says what a new trigger does while they run: "restart",
// "ignore" or "cancel". An automation without a text id fails the read.
struct AutomationItem : TableRecord<AutomationItem, UnknownKeys::KeptAfter> {
  ReadOnly<std::string> id;
  ReadOnly<std::string> name{"Automation"};
  ReadOnly<bool> enabled{true};
  ReadOnly<std::string> triggerGroupAddress;
  ReadOnly<std::string> dataType{"1.001"};
  ReadOnly<std::string> triggerValue{"1"};
  ReadOnly<std::string> onRetrigger{"restart"};
  ReadOnly<std::vector<AutomationStep>> steps;

  template <class R = AutomationItem>
  static const auto& fields() {
    static const auto table = std::tuple{
        field("id", &R::id).required(),        field("name", &R::name),
        field("enabled", &R::enabled),         field("triggerGroupAddress", &R::triggerGroupAddress),
        field("dataType", &R::dataType),       field("triggerValue", &R::triggerValue),
        field("onRetrigger", &R::onRetrigger), field("steps", &R::steps),
    };
    return table;
  }
};

// A new automation named "Automation <number>" with one default step.
AutomationItem createAutomationItem(int number);

// Instantiated once, in AutomationItem.cpp.
extern template class TableRecord<AutomationItem, UnknownKeys::KeptAfter>;

}  // namespace orbisane
