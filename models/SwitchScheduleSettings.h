#pragma once

#include <optional>
#include <string_view>

#include "models/EngineSettings.h"

namespace orbisane {

// The switch-schedule master: whether the gateway runs the switch schedules that the end users set in the app
// (project key "switchSchedule").
class SwitchScheduleSettings : public EngineSettings<SwitchScheduleSettings> {
 public:
  static constexpr std::string_view projectKey = "switchSchedule";

  struct Changes {
    std::optional<bool> enabled;
  };

  static SwitchScheduleSettings fromJson(Json map) { return readBlock(std::move(map)); }

  SwitchScheduleSettings copyWith(const Changes& changes) const {
    SwitchScheduleSettings copy = *this;
    JsonBlockEdit edit(copy.block_);
    edit.set("enabled", copy.enabled_, changes.enabled);
    copy.block_ = std::move(edit).result();
    return copy;
  }
};

}  // namespace orbisane
