#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "models/TableRecord.h"

namespace orbisane {

// The UPS manager: the uninterruptible power supply that the gateway reads over Modbus (project key
// "upsManager"). Read strictly. Switching it and choosing the device save at once; typing the label
// holds the save back to the autosave delay.
struct UpsManagerSettings : TableRecord<UpsManagerSettings, UnknownKeys::KeptAfter> {
  static constexpr std::string_view projectKey = "upsManager";
  static constexpr std::string_view componentId = "ups-manager";
  static constexpr SaveRule prevailingSaveRule = SaveRule::Autosave;

  ReadOnly<bool> enabled;
  ReadOnly<std::string> label{"UPS Manager"};
  ReadOnly<std::string> modbusDeviceId;  // empty: no device

  // The "ups-manager" block under "systemFunctions": label and device id.
  Json toDeployJson() const { return fieldsJsonWithoutEnabled(); }

  template <class R = UpsManagerSettings>
  static const auto& fields() {
    static const auto table = std::tuple{
        field("enabled", &R::enabled).savedAtOnce(),
        field("label", &R::label),
        field("modbusDeviceId", &R::modbusDeviceId).savedAtOnce(),
    };
    return table;
  }
};

// Instantiated once, in UpsManagerSettings.cpp.
extern template class TableRecord<UpsManagerSettings, UnknownKeys::KeptAfter>;

}  // namespace orbisane
