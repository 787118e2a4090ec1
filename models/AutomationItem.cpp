#include "models/AutomationItem.h"

#include "core/Identifiers.h"
#include "models/TableRecordDefinitions.h"

namespace orbisane {

std::string newAutomationItemId() { return makeIdentifier("automation-item"); }

AutomationItem createAutomationItem(int number) {
  AutomationItem item;
  item.id = newAutomationItemId();
  item.name = "Automation " + std::to_string(number);
  item.steps = {createAutomationStep()};
  return item;
}

template class TableRecord<AutomationItem, UnknownKeys::KeptAfter>;

}  // namespace orbisane
