#pragma once

#include <string_view>
#include <tuple>
#include <vector>

#include "models/TableRecord.h"
#include "models/Tank.h"

namespace orbisane {

// The water tank pump control with its tanks. Unlike most engines it has no label (project key
// "waterTankPumpControl"). Read strictly. Switching it saves at once.
struct WaterTankPumpControlSettings : TableRecord<WaterTankPumpControlSettings, UnknownKeys::KeptAfter> {
  static constexpr std::string_view projectKey = "waterTankPumpControl";
  static constexpr std::string_view componentId = "water-tank-pump-control";

  ReadOnly<bool> enabled;
  ReadOnly<std::vector<Tank>> tanks;

  // The "water-tank-pump-control" block under "systemFunctions": {"tanks": every tank as stored}.
  Json toDeployJson() const { return fieldsJsonWithoutEnabled(); }

  template <class R = WaterTankPumpControlSettings>
  static const auto& fields() {
    static const auto table = std::tuple{
        field("enabled", &R::enabled).savedAtOnce(),
        field("tanks", &R::tanks),
    };
    return table;
  }
};

// Instantiated once, in WaterTankPumpControlSettings.cpp.
extern template class TableRecord<WaterTankPumpControlSettings, UnknownKeys::KeptAfter>;

}  // namespace orbisane
