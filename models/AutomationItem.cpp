/*
 * Makes the ids and the starting records of new automations.
 */
#include "models/AutomationItem.h"

#include "core/Identifiers.h"
#include "models/TableRecordDefinitions.h"

namespace orbisane {

std::string newAutomationItemId() { return makeIdentifier("automation-item"); }

AutomationItem createAutomationItem(int number) {
  // Each call builds on the record the one before returned; fields not set here keep their
  // defaults, such as enabled and "restart".
  return AutomationItem{}
      .with(&AutomationItem::id, newAutomationItemId())
      .with(&AutomationItem::name, "Automation " + std::to_string(number))
      .with(&AutomationItem::steps, std::vector{createAutomationStep()});
}

template class TableRecord<AutomationItem, UnknownKeys::KeptAfter>;

}  // namespace orbisane
