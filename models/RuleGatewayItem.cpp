/*
 * Creates gateway rules whose value ids do not clash with those in a given list, and derives the
 * id under which a rule is offered as a system value.
 */
#include "models/RuleGatewayItem.h"

#include <algorithm>

#include "core/Identifiers.h"
#include "models/SystemValueId.h"
#include "models/TableRecordDefinitions.h"

namespace orbisane {

namespace {

std::string ruleValueId(std::size_t number) { return "rule:knx_rule_" + std::to_string(number); }

bool valueIdUsed(const std::vector<RuleGatewayItem>& rules, const std::string& valueId) {
  return std::any_of(rules.begin(), rules.end(),
                     [&](const RuleGatewayItem& rule) { return rule.valueId() == valueId; });
}

}  // namespace

std::string newRuleGatewayItemId() { return makeIdentifier("rule-item"); }

RuleGatewayItem createRuleGatewayItem(const std::vector<RuleGatewayItem>& rules) {
  // Length plus one can already be taken after a deletion: with rules numbered 1 and 3 the search
  // starts at 3, finds it used and settles on 4. It ends because the list is finite.
  std::size_t number = rules.size() + 1;
  while (valueIdUsed(rules, ruleValueId(number))) ++number;
  // Name and value id share the number, but only the value id was checked against the list.
  return RuleGatewayItem{}
      .with(&RuleGatewayItem::id, newRuleGatewayItemId())
      .with(&RuleGatewayItem::name, "KNX rule " + std::to_string(number))
      .with(&RuleGatewayItem::valueId, ruleValueId(number))
      .with(
          &RuleGatewayItem::conditions,
          std::vector<RuleCondition>{createRuleCondition(0), createRuleCondition(1), createRuleCondition(2)});
}

std::string ruleSystemValueId(const RuleGatewayItem& rule) { return withSystemPrefix(rule.valueId()); }

template class TableRecord<RuleGatewayItem, UnknownKeys::KeptAfter>;

}  // namespace orbisane
