// The MQTT client's form in the Server tree: its switch, the broker it connects to (with the address,
// port and credentials of an external one), the button that opens the topic bindings with their
// number, and the Home Assistant discovery.
#include "views/mqtt/MqttClientPropertiesForm.h"

#include <memory>
#include <string>
#include <utility>

#include "models/EngineBlockHolders.h"
#include "models/MqttClientSettings.h"
#include "models/SystemObjectPickers.h"
#include "models/ValueSources.h"
#include "views/forms/Controls.h"
#include "views/forms/DialogOpener.h"
#include "views/forms/EngineFormWith.h"
#include "views/forms/ListRequestRow.h"
#include "views/forms/PropertyFormRegistry.h"
#include "views/mqtt/MqttBindingsDialog.h"

namespace orbisane::views::mqtt {

namespace {

using R = MqttClientSettings;

constexpr const char* kGeneralHelp =
    "Click any field below to see what it does. The MQTT Client connects the gateway to a broker and "
    "bridges topics to KNX group addresses and system values, with optional Home Assistant discovery. It "
    "reconnects by itself every 5 seconds if the broker is unreachable. Deploy the project after any "
    "change.";
constexpr const char* kBrokerHelp =
    "Local Broker connects to the broker built into this gateway (turn the MQTT Broker on as well). External "
    "Broker connects to the host and port below, for example a Home Assistant Mosquitto.";
constexpr const char* kHostHelp =
    "The external broker's IP address or host name, for example 192.168.1.20 or the local host name of the "
    "machine that runs the broker. Empty means 127.0.0.1.";
constexpr const char* kPortHelp = "The external broker's TCP port, 1 to 65535. Default 1883.";
constexpr const char* kCredentialsHelp =
    "Send the username and password below to the external broker. With the Local Broker the gateway signs "
    "in with the broker's own credentials by itself.";
constexpr const char* kBindingsHelp =
    "Each binding ties an MQTT topic to a KNX group address or a system value. Subscribe writes incoming "
    "messages to the target; Publish sends the target's value to the topic whenever it changes (retained).";
constexpr const char* kDiscoveryHelp =
    "Publishes one Home Assistant entity for every switch, dimmer light, RGB lamp and ceiling fan that has a "
    "Voice Command Phrase.";
constexpr const char* kPrefixHelp =
    "Must match the prefix set in Home Assistant's MQTT integration. Default homeassistant.";

std::vector<forms::Option> brokerOptions() {
  return {{"local", "Local Broker (this gateway)"}, {"external", "External Broker"}};
}

bool external(const R& record) { return record.brokerMode() == "external"; }
bool withCredentials(const R& record) { return external(record) && record.useCredentials(); }

forms::FormTable<R> clientTable(const forms::LiveFormContext& context, const OpenMqttBindings& open) {
  using namespace forms;
  return {
      row(&R::enabled, "Enabled", enabledBox(), ""),
      // A stored mode outside the two shows as an entry of its own and stays until the user picks.
      row(&R::brokerMode, "Broker", dropdown(brokerOptions(), {}, EmptyStored::KeptAsOther), kBrokerHelp),
      row(&R::host, "Host", textField(), kHostHelp).hint("192.168.1.20").shownWhen(external),
      // Text that is no whole number stores nothing; a number is clamped by the record's range.
      row(&R::port, "IP Port", numberField(), kPortHelp).currentWhenNotANumber().shownWhen(external),
      row(&R::useCredentials, "Use Credentials", enabledDropdown(), kCredentialsHelp).shownWhen(external),
      row(&R::username, "Username", textField(), "").shownWhen(withCredentials),
      row(&R::password, "Password", textField({.obscure = true}), "").shownWhen(withCredentials),
      listRequestRow<&EngineBlockHolders::mqttClient>(context, &R::bindings, "Configure Bindings",
                                                      kBindingsHelp, open)
          .helpTitled("Topic Bindings"),
      row(&R::hassDiscoveryEnabled, "Home Assistant Discovery", enabledDropdown(), kDiscoveryHelp),
      row(&R::hassDiscoveryPrefix, "Discovery Prefix", textField(), kPrefixHelp)
          .hint("homeassistant")
          .shownWhen([](const R& record) { return record.hassDiscoveryEnabled(); }),
  };
}

}  // namespace

OptionList mqttBindingTargets(const EngineBlockHolders& engines) {
  return SystemObjectPickers::mqttSystemValueOptions(mergedModbusDevices(engines), pickableInputs(engines),
                                                     engines.ruleGateway.rules(),
                                                     engines.valueStore.values());
}

forms::PropertyFormFactory mqttClientPropertiesForm(OpenMqttBindings open) {
  return forms::engineFormWith<&EngineBlockHolders::mqttClient>(
      {"mqtt-client-properties", "MQTT Client", kGeneralHelp}, clientTable, std::move(open));
}

// The MQTT client's form of the properties pane: its bindings button opens the topic bindings dialog modally.
namespace {

const bool registered = forms::registerPropertyForm("MqttClientPropertiesForm", [] {
  return mqttClientPropertiesForm(forms::openModally<MqttBindingsDialog>);
});

}  // namespace

}  // namespace orbisane::views::mqtt
