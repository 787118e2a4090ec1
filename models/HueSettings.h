#pragma once

#include <string_view>

#include "models/LabelledEngineSettings.h"

namespace orbisane {

// The Philips Hue bridges and the lights behind them (project key "hue").
class HueSettings : public LabelledEngineSettings<HueSettings> {
 public:
  static constexpr std::string_view projectKey = "hue";
  static constexpr std::string_view defaultLabel = "Philips Hue";
};

}  // namespace orbisane
