#pragma once

#include <string_view>

#include "models/LabelledEngineSettings.h"

namespace orbisane {

// The history recorder: the values it records and where it stores them (project key "historyRecorder").
class HistoryRecorderSettings : public LabelledEngineSettings<HistoryRecorderSettings> {
 public:
  static constexpr std::string_view projectKey = "historyRecorder";
  static constexpr std::string_view defaultLabel = "History Recorder";
};

}  // namespace orbisane
