#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "models/BlockRecord.h"

namespace orbisane {

// The genset manager: the generator controller that the gateway reads over Modbus (project key
// "gensetManager"). Switching it and choosing the device or the driver save at once; typing the
// label, the capacity or the write password holds the save back to the autosave delay.
struct GensetManagerSettings : BlockRecord<GensetManagerSettings> {
  static constexpr std::string_view projectKey = "gensetManager";
  static constexpr SaveRule prevailingSaveRule = SaveRule::Autosave;

  ReadOnly<bool> enabled;
  ReadOnly<std::string> label{"Genset Manager"};
  ReadOnly<std::string> modbusDeviceId;  // empty: no device
  ReadOnly<double> capacityKw{100};
  ReadOnly<std::string> driver{"mebay"};
  ReadOnly<std::string> writePassword;

  static const auto& fields() {
    using R = GensetManagerSettings;
    static const auto table = std::tuple{
        field("enabled", &R::enabled).savedAtOnce(),
        field("label", &R::label),
        field("modbusDeviceId", &R::modbusDeviceId).savedAtOnce(),
        field("capacityKw", &R::capacityKw),
        field("driver", &R::driver).savedAtOnce(),
        field("writePassword", &R::writePassword),
    };
    return table;
  }
};

}  // namespace orbisane
