#pragma once

#include <string_view>

#include "models/LabelledEngineSettings.h"

namespace orbisane {

// The CAN bus port with its signals and commands (project key "can").
class CanSettings : public LabelledEngineSettings<CanSettings> {
 public:
  static constexpr std::string_view projectKey = "can";
  static constexpr std::string_view defaultLabel = "CAN";
};

}  // namespace orbisane
