#pragma once

#include <string_view>

#include "models/LabelledEngineSettings.h"

namespace orbisane {

// The grid meter: the grid's power and energy values and where they come from (project key "gridMeter").
class GridMeterSettings : public LabelledEngineSettings<GridMeterSettings> {
 public:
  static constexpr std::string_view projectKey = "gridMeter";
  static constexpr std::string_view defaultLabel = "Grid Meter";
};

}  // namespace orbisane
