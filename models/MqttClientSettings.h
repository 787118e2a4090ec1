#pragma once

#include <string_view>

#include "models/LabelledEngineSettings.h"

namespace orbisane {

// The gateway's MQTT client: the broker it connects to and the topics it binds to values (project key
// "mqttClient").
class MqttClientSettings : public LabelledEngineSettings<MqttClientSettings> {
 public:
  static constexpr std::string_view projectKey = "mqttClient";
  static constexpr std::string_view defaultLabel = "MQTT Client";
};

}  // namespace orbisane
