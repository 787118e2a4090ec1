#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "models/TableRecord.h"

namespace orbisane {

// The solar manager: the inverter that the gateway reads over Modbus (project key "solarManager").
// Read strictly (a value of the wrong kind fails the project); the capacity is not bounded when read.
// Switching it and choosing the device save at once; typing the label or the capacity holds the save
// back to the autosave delay.
struct SolarManagerSettings : TableRecord<SolarManagerSettings, UnknownKeys::KeptAfter> {
  static constexpr std::string_view projectKey = "solarManager";
  static constexpr std::string_view componentId = "solar-manager";
  static constexpr SaveRule prevailingSaveRule = SaveRule::Autosave;

  ReadOnly<bool> enabled;
  ReadOnly<std::string> label{"Solar Manager"};
  ReadOnly<std::string> modbusDeviceId;  // empty: no device
  ReadOnly<double> capacityKw{50};

  // The "solar-manager" block under "systemFunctions": every field but enabled, as stored.
  Json toDeployJson() const { return fieldsJsonWithoutEnabled(); }

  template <class R = SolarManagerSettings>
  static const auto& fields() {
    static const auto table = std::tuple{
        field("enabled", &R::enabled).savedAtOnce(),
        field("label", &R::label),
        field("modbusDeviceId", &R::modbusDeviceId).savedAtOnce(),
        field("capacityKw", &R::capacityKw),
    };
    return table;
  }
};

// Instantiated once, in SolarManagerSettings.cpp.
extern template class TableRecord<SolarManagerSettings, UnknownKeys::KeptAfter>;

}  // namespace orbisane
