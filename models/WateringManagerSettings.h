#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "models/TableRecord.h"
#include "models/WateringZone.h"

namespace orbisane {

// The watering manager: its irrigation zones, the booster pump interlock and the rain sensor
// (project key "wateringManager"). Switching the engine, the pump interlock or the rain detection and
// choosing the rain value save at once, whether or not the value changed. Read strictly: numbers are
// cut to whole numbers, nothing is bounded and the rain value keeps any text.
struct WateringManagerSettings : TableRecord<WateringManagerSettings, UnknownKeys::KeptAfter> {
  static constexpr std::string_view projectKey = "wateringManager";
  static constexpr std::string_view componentId = "watering-manager";

  ReadOnly<bool> enabled;
  ReadOnly<std::string> label{"Watering Manager"};
  ReadOnly<int> safetyDelaySeconds{2};
  ReadOnly<bool> usePumpControl;
  ReadOnly<std::string> pumpGroupAddress;
  ReadOnly<std::string> pumpFeedbackGroupAddress;
  ReadOnly<std::string> activeZoneStatusGroupAddress;
  ReadOnly<bool> useRainDetection;
  ReadOnly<std::string> rainDetectionGroupAddress;
  ReadOnly<std::string> rainDetectedValue{"1"};
  ReadOnly<std::vector<WateringZone>> zones;

  int numberOfZones() const { return static_cast<int>(zones().size()); }

  // The "watering-manager" block under "systemFunctions": every field but enabled, then
  // "numberOfZones".
  Json toDeployJson() const;

  template <class R = WateringManagerSettings>
  static const auto& fields() {
    static const auto table = std::tuple{
        field("enabled", &R::enabled).savedAtOnce(),
        field("label", &R::label),
        field("safetyDelaySeconds", &R::safetyDelaySeconds),
        field("usePumpControl", &R::usePumpControl).savedAtOnce(),
        field("pumpGroupAddress", &R::pumpGroupAddress),
        field("pumpFeedbackGroupAddress", &R::pumpFeedbackGroupAddress),
        field("activeZoneStatusGroupAddress", &R::activeZoneStatusGroupAddress),
        field("useRainDetection", &R::useRainDetection).savedAtOnce(),
        field("rainDetectionGroupAddress", &R::rainDetectionGroupAddress),
        field("rainDetectedValue", &R::rainDetectedValue).savedAtOnce(),
        field("zones", &R::zones),
    };
    return table;
  }
};

// Instantiated once, in WateringManagerSettings.cpp.
extern template class TableRecord<WateringManagerSettings, UnknownKeys::KeptAfter>;

}  // namespace orbisane
