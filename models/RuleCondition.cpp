/*
 * Makes the default condition slots of a rule, each with a fresh id, and instantiates their record
 * base.
 */
#include "models/RuleCondition.h"

#include <utility>

#include "core/Identifiers.h"
#include "models/TableRecordDefinitions.h"

namespace orbisane {

std::string newRuleConditionId() { return makeIdentifier("rule-condition"); }

RuleCondition createRuleCondition(int index) {
  const bool first = index == 0;
  CommandParameters parameters;
  // Index 2 gives the value "2" and the compare value "2"; index 0 sends "1" instead of its index
  // and has an empty compare value, since "any" ignores it.
  parameters.entries = {{"groupAddress", ""}, {"value", first ? "1" : std::to_string(index)}};
  return RuleCondition{}
      .with(&RuleCondition::id, newRuleConditionId())
      .with(&RuleCondition::enabled, first)
      .with(&RuleCondition::operator_, std::string(first ? "any" : "equals"))
      .with(&RuleCondition::compareValue, first ? std::string() : std::to_string(index))
      .with(&RuleCondition::commandParameters, std::move(parameters));
}

template class TableRecord<RuleCondition, UnknownKeys::KeptAfter>;

}  // namespace orbisane
