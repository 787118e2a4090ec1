#pragma once

#include <string_view>

#include "models/LabelledEngineSettings.h"

namespace orbisane {

// The BACnet/IP and MS/TP devices that the gateway reads (project key "bacnet").
class BacnetSettings : public LabelledEngineSettings<BacnetSettings> {
 public:
  static constexpr std::string_view projectKey = "bacnet";
  static constexpr std::string_view defaultLabel = "BACnet";
};

}  // namespace orbisane
