#pragma once

#include <string_view>

#include "models/LabelledEngineSettings.h"

namespace orbisane {

// The paired Apple TV devices (project key "appletv").
class AppleTvSettings : public LabelledEngineSettings<AppleTvSettings> {
 public:
  static constexpr std::string_view projectKey = "appletv";
  static constexpr std::string_view defaultLabel = "Apple TV";
};

}  // namespace orbisane
