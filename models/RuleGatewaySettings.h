#pragma once

#include <string_view>

#include "models/LabelledEngineSettings.h"

namespace orbisane {

// The rule gateway: rules that run commands when a value meets their conditions (project key "ruleGateway").
class RuleGatewaySettings : public LabelledEngineSettings<RuleGatewaySettings> {
 public:
  static constexpr std::string_view projectKey = "ruleGateway";
  static constexpr std::string_view defaultLabel = "Rule Gateway";
};

}  // namespace orbisane
