#pragma once

#include <string_view>

#include "models/LabelledEngineSettings.h"

namespace orbisane {

// The IR blasters and the devices they control with their learnt buttons (project key "ir").
class IrSettings : public LabelledEngineSettings<IrSettings> {
 public:
  static constexpr std::string_view projectKey = "ir";
  static constexpr std::string_view defaultLabel = "IR Control";
};

}  // namespace orbisane
