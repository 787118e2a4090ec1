// The form of the MQTT broker built into the gateway: its switch, the note on its fixed port and the
// credentials every client must give while authentication is required. The port is never shown.
#include "models/EngineBlockHolders.h"
#include "models/MqttBrokerSettings.h"
#include "views/forms/Controls.h"
#include "views/forms/EngineForm.h"
#include "views/forms/PropertyFormRegistry.h"

namespace orbisane::views::mqtt {

namespace {

using R = MqttBrokerSettings;

constexpr const char* kGeneralHelp =
    "Click any field below to see what it does. The MQTT Broker is the broker built into the gateway (plain "
    "TCP, no TLS, retained messages are kept in memory only). Deploying changed settings restarts the broker "
    "and disconnects every client.";
constexpr const char* kAuthenticationHelp =
    "When on, every connection must give the username and password below. One username and password for "
    "the whole broker; there are no per-topic rules.";

bool authenticated(const R& record) { return record.requireAuthentication(); }

forms::FormTable<R> brokerTable() {
  using namespace forms;
  return {
      row(&R::enabled, "Enabled", enabledBox(), ""),
      note("The broker always listens on the standard MQTT port, 1883."),
      row(&R::requireAuthentication, "Require Authentication", enabledDropdown(), kAuthenticationHelp),
      row(&R::username, "Username", textField(), "").shownWhen(authenticated),
      row(&R::password, "Password", textField({.obscure = true}), "").shownWhen(authenticated),
  };
}

const bool registered = forms::registerPropertyForm("MqttBrokerPropertiesForm", [] {
  return forms::engineForm<&EngineBlockHolders::mqttBroker>(
      {"mqtt-broker-properties", "MQTT Broker", kGeneralHelp}, brokerTable());
});

}  // namespace

}  // namespace orbisane::views::mqtt
