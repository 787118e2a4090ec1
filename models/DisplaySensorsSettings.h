#pragma once

#include <string_view>

#include "models/LabelledEngineSettings.h"

namespace orbisane {

// The sensors of the wall displays that the gateway publishes (project key "displaySensors").
class DisplaySensorsSettings : public LabelledEngineSettings<DisplaySensorsSettings> {
 public:
  static constexpr std::string_view projectKey = "displaySensors";
  static constexpr std::string_view defaultLabel = "Display Sensors";
};

}  // namespace orbisane
