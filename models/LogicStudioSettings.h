#pragma once

#include <string_view>

#include "models/LabelledEngineSettings.h"

namespace orbisane {

// The Logic Studio: the node graphs of logic functions (project key "logicStudio").
class LogicStudioSettings : public LabelledEngineSettings<LogicStudioSettings> {
 public:
  static constexpr std::string_view projectKey = "logicStudio";
  static constexpr std::string_view defaultLabel = "Logic Studio";
};

}  // namespace orbisane
