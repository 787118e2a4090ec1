#pragma once

#include <string_view>

#include "models/SwitchedEngineSettings.h"

namespace orbisane {

// The water tank pump control with its tanks. Unlike most engines it has no label (project key
// "waterTankPumpControl").
struct WaterTankPumpControlSettings : SwitchedEngineSettings<WaterTankPumpControlSettings> {
  static constexpr std::string_view projectKey = "waterTankPumpControl";
};

}  // namespace orbisane
