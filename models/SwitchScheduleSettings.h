#pragma once

#include <string_view>
#include <tuple>

#include "models/TableRecord.h"

namespace orbisane {

// The switch-schedule master: whether the gateway runs the weekly timers that the end users set in
// the app for switch, dimmer and shutter objects (project key "switchSchedule"). A value of another
// kind than a boolean fails the block. Every change saves at once.
struct SwitchScheduleSettings : TableRecord<SwitchScheduleSettings, UnknownKeys::KeptAfter> {
  static constexpr std::string_view projectKey = "switchSchedule";

  ReadOnly<bool> enabled;

  template <class R = SwitchScheduleSettings>
  static const auto& fields() {
    static const auto table = std::tuple{field("enabled", &R::enabled).savedAtOnce()};
    return table;
  }
};

// Instantiated once, in SwitchScheduleSettings.cpp.
extern template class TableRecord<SwitchScheduleSettings, UnknownKeys::KeptAfter>;

}  // namespace orbisane
