#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "models/DisplaySensorMapping.h"
#include "models/TableRecord.h"

namespace orbisane {

// The sensors of the wall displays that the gateway writes to KNX (project key "displaySensors").
// Read strictly, except that entries of "displays" that are not objects are left out. Switching the
// service on or off saves at once.
struct DisplaySensorsSettings : TableRecord<DisplaySensorsSettings, UnknownKeys::KeptAfter> {
  static constexpr std::string_view projectKey = "displaySensors";
  static constexpr std::string_view componentId = "display-sensors";

  ReadOnly<bool> enabled;
  ReadOnly<std::string> label{"Display Sensors"};
  ReadOnly<std::vector<DisplaySensorMapping>> displays;

  // The displays that can be deployed (DisplaySensorMapping::isUsable), in list order.
  std::vector<DisplaySensorMapping> usableDisplays() const;

  // A copy with one display added at the end: a fresh id, empty addresses and the first of the users
  // (in their order) that no listed display has; no user when every one is taken or there is none.
  DisplaySensorsSettings withNewDisplay(const std::vector<std::string>& userIds) const;

  // The block "display-sensors" under "systemFunctions": the label and the usable displays, trimmed,
  // without their ids.
  Json toDeployJson() const;

  template <class R = DisplaySensorsSettings>
  static const auto& fields() {
    static const auto table = std::tuple{
        field("enabled", &R::enabled).savedAtOnce(),
        field("label", &R::label),
        field("displays", &R::displays).readAs(ReadMode::Lenient),
    };
    return table;
  }
};

// Instantiated once, in DisplaySensorsSettings.cpp.
extern template class TableRecord<DisplaySensorsSettings, UnknownKeys::KeptAfter>;

}  // namespace orbisane
