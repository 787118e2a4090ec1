#pragma once

#include <string_view>

#include "models/LabelledEngineSettings.h"

namespace orbisane {

// The power-flow manager: its flow signals, dashboard and managed loads (project key "powerFlowManager").
class PowerFlowManagerSettings : public LabelledEngineSettings<PowerFlowManagerSettings> {
 public:
  static constexpr std::string_view projectKey = "powerFlowManager";
  static constexpr std::string_view defaultLabel = "Power Flow Manager";
};

}  // namespace orbisane
