#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orbisane {

// A stored value and the text a drop-down shows for it.
using StoredAndShown = std::pair<std::string, std::string>;

// The two evaluation modes of the rule gateway: "on-telegram" and "on-change".
const std::vector<StoredAndShown>& ruleEvaluationModes();

// The nine operators of a rule's condition slot, "any" ("Send always") first.
const std::vector<StoredAndShown>& ruleConditionOperators();

// Whether the operator ignores the slot's compare value ("any" and "changed").
bool ruleOperatorIgnoresCompareValue(std::string_view op);

// The ten KNX datapoint types a rule or an automation decodes its group by, "1.001" first.
const std::vector<StoredAndShown>& knxValueDatapointTypes();

}  // namespace orbisane
