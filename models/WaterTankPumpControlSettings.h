#pragma once

#include <optional>
#include <string_view>

#include "models/EngineSettings.h"

namespace orbisane {

// The water tank pump control with its tanks. Unlike most engines it has no label (project key
// "waterTankPumpControl").
class WaterTankPumpControlSettings : public EngineSettings<WaterTankPumpControlSettings> {
 public:
  static constexpr std::string_view projectKey = "waterTankPumpControl";

  struct Changes {
    std::optional<bool> enabled;
  };

  static WaterTankPumpControlSettings fromJson(Json map) { return readBlock(std::move(map)); }

  WaterTankPumpControlSettings copyWith(const Changes& changes) const {
    WaterTankPumpControlSettings copy = *this;
    JsonBlockEdit edit(copy.block_);
    edit.set("enabled", copy.enabled_, changes.enabled);
    copy.block_ = std::move(edit).result();
    return copy;
  }
};

}  // namespace orbisane
