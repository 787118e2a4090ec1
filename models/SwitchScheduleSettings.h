#pragma once

#include <string_view>

#include "models/SwitchedEngineSettings.h"

namespace orbisane {

// The switch-schedule master: whether the gateway runs the switch schedules that the end users set in the app
// (project key "switchSchedule").
struct SwitchScheduleSettings : SwitchedEngineSettings<SwitchScheduleSettings> {
  static constexpr std::string_view projectKey = "switchSchedule";
};

}  // namespace orbisane
