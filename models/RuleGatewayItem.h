#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "models/RuleCondition.h"
#include "models/TableRecord.h"

namespace orbisane {

// "rule-item-<microseconds>-<n>".
std::string newRuleGatewayItemId();

// A rule: it watches a KNX group address, decodes its telegrams by the data type and checks the
// value against its condition slots (normally three). Its value id makes it a bindable gateway
// value. The reader neither adds nor removes slots; a rule without a text id fails the read.
struct RuleGatewayItem : TableRecord<RuleGatewayItem, UnknownKeys::KeptAfter> {
  ReadOnly<std::string> id;
  ReadOnly<std::string> name{"KNX rule"};
  ReadOnly<std::string> valueId{"rule:knx_rule"};
  ReadOnly<std::string> groupAddress;
  ReadOnly<std::string> dataType{"1.001"};
  ReadOnly<std::vector<RuleCondition>> conditions;

  template <class R = RuleGatewayItem>
  static const auto& fields() {
    static const auto table = std::tuple{
        field("id", &R::id).required(),  field("name", &R::name),
        field("valueId", &R::valueId),   field("groupAddress", &R::groupAddress),
        field("dataType", &R::dataType), field("conditions", &R::conditions),
    };
    return table;
  }
};

// A new rule for the list: "KNX rule <n>" with the value id "rule:knx_rule_<n>" and the three default
// slots, where n is the list's length plus one, raised past every number whose value id a rule of
// the list already has (so a new rule never shares its value with another).
RuleGatewayItem createRuleGatewayItem(const std::vector<RuleGatewayItem>& rules);

// The id under which the rule is offered as a gateway value: its value id, with "system:" in front
// unless it already begins so.
std::string ruleSystemValueId(const RuleGatewayItem& rule);

// Instantiated once, in RuleGatewayItem.cpp.
extern template class TableRecord<RuleGatewayItem, UnknownKeys::KeptAfter>;

}  // namespace orbisane
