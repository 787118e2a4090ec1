#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "models/RuleGatewayItem.h"
#include "models/TableRecord.h"

namespace orbisane {

// The rule gateway: rules that run commands when a KNX value meets their conditions (project key
// "ruleGateway"). evaluationMode is "on-telegram" (every telegram) or "on-change" (only a changed
// value); another text is kept as read. Read strictly: a value of another kind fails the block.
// Switching the service on or off saves at once.
struct RuleGatewaySettings : TableRecord<RuleGatewaySettings, UnknownKeys::KeptAfter> {
  static constexpr std::string_view projectKey = "ruleGateway";
  static constexpr std::string_view defaultLabel = "Rule Gateway";

  ReadOnly<bool> enabled;
  ReadOnly<std::string> label{std::string(defaultLabel)};
  ReadOnly<std::string> evaluationMode{"on-telegram"};
  ReadOnly<std::vector<RuleGatewayItem>> rules;

  template <class R = RuleGatewaySettings>
  static const auto& fields() {
    static const auto table = std::tuple{
        field("enabled", &R::enabled).savedAtOnce(),
        field("label", &R::label),
        field("evaluationMode", &R::evaluationMode),
        field("rules", &R::rules),
    };
    return table;
  }

  // The "rule-gateway" entry of the deploy's system functions: label, evaluationMode and the rules
  // as in the project file. The enabled flag travels only in the server components.
  Json toDeployJson() const;
};

// Instantiated once, in RuleGatewaySettings.cpp.
extern template class TableRecord<RuleGatewaySettings, UnknownKeys::KeptAfter>;

}  // namespace orbisane
