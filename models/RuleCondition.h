#pragma once

#include <string>
#include <tuple>

#include "models/CommandParameters.h"
#include "models/TableRecord.h"

namespace orbisane {

// "rule-condition-<microseconds>-<n>".
std::string newRuleConditionId();

// A condition slot of a rule: when enabled and its operator matches the decoded value, the gateway
// runs the slot's system command with its parameter values. Unknown operators and command ids are
// kept as read; a slot without a text id fails the read.
struct RuleCondition : TableRecord<RuleCondition, UnknownKeys::KeptAfter> {
  ReadOnly<std::string> id;
  ReadOnly<bool> enabled;
  ReadOnly<std::string> commandId{"knx-send-bit-dpt-1"};
  ReadOnly<std::string> operator_{"equals"};  // "any" and "changed" ignore the compare value
  ReadOnly<std::string> compareValue;
  ReadOnly<CommandParameters> commandParameters;

  template <class R = RuleCondition>
  static const auto& fields() {
    static const auto table = std::tuple{
        field("id", &R::id).required(),          field("enabled", &R::enabled),
        field("commandId", &R::commandId),       field("operator", &R::operator_),
        field("compareValue", &R::compareValue), field("commandParameters", &R::commandParameters),
    };
    return table;
  }
};

// The default slot of a place: C1 (0) is enabled and sends "1" always; every other place n is off
// and sends n when the value equals n.
RuleCondition createRuleCondition(int index);

// Instantiated once, in RuleCondition.cpp.
extern template class TableRecord<RuleCondition, UnknownKeys::KeptAfter>;

}  // namespace orbisane
