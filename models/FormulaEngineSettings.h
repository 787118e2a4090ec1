#pragma once

#include <string_view>

#include "models/LabelledEngineSettings.h"

namespace orbisane {

// The formula engine: expressions over bus values that send their results (project key "formulaEngine").
class FormulaEngineSettings : public LabelledEngineSettings<FormulaEngineSettings> {
 public:
  static constexpr std::string_view projectKey = "formulaEngine";
  static constexpr std::string_view defaultLabel = "Formula Engine";
};

}  // namespace orbisane
