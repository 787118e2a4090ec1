#pragma once

#include <string_view>

#include "models/LabelledEngineSettings.h"

namespace orbisane {

// The KNX automations run by the gateway (project key "automation").
class AutomationSettings : public LabelledEngineSettings<AutomationSettings> {
 public:
  static constexpr std::string_view projectKey = "automation";
  static constexpr std::string_view defaultLabel = "Automation";
};

}  // namespace orbisane
