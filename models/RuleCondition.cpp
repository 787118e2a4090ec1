#include "models/RuleCondition.h"

#include "core/Identifiers.h"
#include "models/TableRecordDefinitions.h"

namespace orbisane {

std::string newRuleConditionId() { return makeIdentifier("rule-condition"); }

RuleCondition createRuleCondition(int index) {
  RuleCondition slot;
  slot.id = newRuleConditionId();
  slot.enabled = index == 0;
  slot.operator_ = index == 0 ? "any" : "equals";
  slot.compareValue = index == 0 ? "" : std::to_string(index);
  slot.commandParameters.entries = {{"groupAddress", ""},
                                    {"value", index == 0 ? "1" : std::to_string(index)}};
  return slot;
}

template class TableRecord<RuleCondition, UnknownKeys::KeptAfter>;

}  // namespace orbisane
