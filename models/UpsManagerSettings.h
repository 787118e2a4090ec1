#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "models/BlockRecord.h"

namespace orbisane {

// The UPS manager: the uninterruptible power supply that the gateway reads over Modbus (project key
// "upsManager"). Switching it and choosing the device save at once; typing the label holds the save
// back to the autosave delay.
struct UpsManagerSettings : BlockRecord<UpsManagerSettings> {
  static constexpr std::string_view projectKey = "upsManager";
  static constexpr SaveRule prevailingSaveRule = SaveRule::Autosave;

  ReadOnly<bool> enabled;
  ReadOnly<std::string> label{"UPS Manager"};
  ReadOnly<std::string> modbusDeviceId;  // empty: no device

  static const auto& fields() {
    using R = UpsManagerSettings;
    static const auto table = std::tuple{
        field("enabled", &R::enabled).savedAtOnce(),
        field("label", &R::label),
        field("modbusDeviceId", &R::modbusDeviceId).savedAtOnce(),
    };
    return table;
  }
};

}  // namespace orbisane
