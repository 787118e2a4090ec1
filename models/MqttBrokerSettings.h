#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "models/TableRecord.h"

namespace orbisane {

// The MQTT broker built into the gateway (project key "mqttBroker"). Read strictly; the port is cut
// to a whole number and clamped to 1 to 65535, kept in the project file only: the broker always
// listens on 1883. The password is kept and deployed as typed (the broker checks clients against
// it); nothing here logs or shows it. Switching the broker on or off saves at once.
struct MqttBrokerSettings : TableRecord<MqttBrokerSettings, UnknownKeys::KeptAfter> {
  static constexpr std::string_view projectKey = "mqttBroker";
  static constexpr std::string_view componentId = "mqtt-broker";
  static constexpr int kListeningPort = 1883;

  ReadOnly<bool> enabled;
  ReadOnly<std::string> label{"MQTT Broker"};  // no editor changes it
  ReadOnly<int> port{kListeningPort};          // no editor changes it
  ReadOnly<bool> requireAuthentication;
  ReadOnly<std::string> username;
  ReadOnly<std::string> password;

  // The block "mqtt-broker" under "systemFunctions": the settings without "enabled", with "port"
  // always 1883; the credentials go also while authentication is off.
  Json toDeployJson() const;

  template <class R = MqttBrokerSettings>
  static const auto& fields() {
    static const auto table = std::tuple{
        field("enabled", &R::enabled).savedAtOnce(),
        field("label", &R::label),
        field("port", &R::port).clampedTo(1, 65535),
        field("requireAuthentication", &R::requireAuthentication),
        field("username", &R::username),
        field("password", &R::password),
    };
    return table;
  }
};

// Instantiated once, in MqttBrokerSettings.cpp.
extern template class TableRecord<MqttBrokerSettings, UnknownKeys::KeptAfter>;

}  // namespace orbisane
