#pragma once

#include <string_view>

#include "models/LabelledEngineSettings.h"

namespace orbisane {

// The MQTT broker built into the gateway (project key "mqttBroker").
class MqttBrokerSettings : public LabelledEngineSettings<MqttBrokerSettings> {
 public:
  static constexpr std::string_view projectKey = "mqttBroker";
  static constexpr std::string_view defaultLabel = "MQTT Broker";
};

}  // namespace orbisane
