#pragma once

#include <string_view>

#include "models/LabelledEngineSettings.h"

namespace orbisane {

// The network I/O gateway: its virtual network inputs and outputs (project key "networkIoGateway").
class NetworkIoGatewaySettings : public LabelledEngineSettings<NetworkIoGatewaySettings> {
 public:
  static constexpr std::string_view projectKey = "networkIoGateway";
  static constexpr std::string_view defaultLabel = "Network I/O Gateway";
};

}  // namespace orbisane
