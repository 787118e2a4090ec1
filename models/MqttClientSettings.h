#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "models/MqttBinding.h"
#include "models/TableRecord.h"

namespace orbisane {

// The gateway's MQTT client: the broker it connects to (the gateway's own or an external one), the
// topics it binds to values and the Home Assistant discovery (project key "mqttClient"). Read
// strictly; the port is cut to a whole number and clamped to 1 to 65535. The password is kept and
// deployed as typed, because the gateway signs in with it; nothing here logs or shows it. Switching the
// client on or off saves at once.
struct MqttClientSettings : TableRecord<MqttClientSettings, UnknownKeys::KeptAfter> {
  static constexpr std::string_view projectKey = "mqttClient";
  static constexpr std::string_view componentId = "mqtt";

  ReadOnly<bool> enabled;
  ReadOnly<std::string> label{"MQTT Client"};  // no editor changes it
  ReadOnly<std::string> brokerMode{"local"};   // "local" or "external"
  ReadOnly<std::string> host;                  // empty: 127.0.0.1
  ReadOnly<int> port{1883};
  ReadOnly<bool> useCredentials;
  ReadOnly<std::string> username;
  ReadOnly<std::string> password;
  ReadOnly<std::vector<MqttBinding>> bindings;
  ReadOnly<bool> hassDiscoveryEnabled;
  ReadOnly<std::string> hassDiscoveryPrefix{"homeassistant"};

  // The block "mqtt" under "systemFunctions": the settings without "enabled", the bindings as in the
  // project file and the discovery as {"enabled", "discoveryPrefix"} under "hassDiscovery". Host, port
  // and credentials go whatever the broker mode.
  Json toDeployJson() const;

  template <class R = MqttClientSettings>
  static const auto& fields() {
    static const auto table = std::tuple{
        field("enabled", &R::enabled).savedAtOnce(),
        field("label", &R::label),
        field("brokerMode", &R::brokerMode),
        field("host", &R::host),
        field("port", &R::port).clampedTo(1, 65535),
        field("useCredentials", &R::useCredentials),
        field("username", &R::username),
        field("password", &R::password),
        field("bindings", &R::bindings),
        field("hassDiscoveryEnabled", &R::hassDiscoveryEnabled),
        field("hassDiscoveryPrefix", &R::hassDiscoveryPrefix),
    };
    return table;
  }
};

// Instantiated once, in MqttClientSettings.cpp.
extern template class TableRecord<MqttClientSettings, UnknownKeys::KeptAfter>;

}  // namespace orbisane
