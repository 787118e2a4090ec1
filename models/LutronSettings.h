#pragma once

#include <string_view>

#include "models/LabelledEngineSettings.h"

namespace orbisane {

// The Lutron processor with its devices, KNX outputs and keys (project key "lutron").
class LutronSettings : public LabelledEngineSettings<LutronSettings> {
 public:
  static constexpr std::string_view projectKey = "lutron";
  static constexpr std::string_view defaultLabel = "Lutron";
};

}  // namespace orbisane
