#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "models/BlockRecord.h"

namespace orbisane {

// The solar manager: the inverter that the gateway reads over Modbus (project key "solarManager").
// Switching it and choosing the device save at once; typing the label or the capacity holds the save
// back to the autosave delay.
struct SolarManagerSettings : BlockRecord<SolarManagerSettings> {
  static constexpr std::string_view projectKey = "solarManager";
  static constexpr SaveRule prevailingSaveRule = SaveRule::Autosave;

  ReadOnly<bool> enabled;
  ReadOnly<std::string> label{"Solar Manager"};
  ReadOnly<std::string> modbusDeviceId;  // empty: no device
  ReadOnly<double> capacityKw{50};

  static const auto& fields() {
    using R = SolarManagerSettings;
    static const auto table = std::tuple{
        field("enabled", &R::enabled).savedAtOnce(),
        field("label", &R::label),
        field("modbusDeviceId", &R::modbusDeviceId).savedAtOnce(),
        field("capacityKw", &R::capacityKw),
    };
    return table;
  }
};

}  // namespace orbisane
