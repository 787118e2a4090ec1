// The field rules of every record with a field table (RecordFieldsChecks.h), over the integrations and
// communications: SIP, MQTT, Hue, Lutron, Apple TV, IR and the voice gateway.
#include <string>
#include <tuple>
#include <vector>

#include "core/RecordFieldsChecks.h"
#include "models/EngineBlockHolders.h"

namespace record_fields_integration_test {

using namespace orbisane;
using orbisane::testing::record_fields::engine;
using orbisane::testing::record_fields::RecordCase;

namespace {

// Holds one row for each record to check, with parents and their children side by side:
// SipGatewaySettings, for instance, has a row, and so have the accounts, ring groups and intercom
// devices that it contains. The child ids in its samples are the ones that the child rows use as
// their base, such as "sip-account-1". When a record gets a new written key, its row here has to
// get it as well, because the expected keys are spelled out and not derived from the record.
const auto& records() {
  // The SIP, MQTT and voice rows use ReadMode::Strict, and the Hue, Lutron, Apple TV and IR rows
  // use ReadMode::Loose. The two groups differ in ownRules: a Strict row that writes an "id" names
  // it there, while a Loose row never does and names "key" instead wherever the record writes one.
  // This is also why the samples of keyed children carry both a name and a key. An IR blaster
  // given as {"name":"B"} alone would read with the slug "b" as its key and be written with one
  // key more than the sample had; with "key":"b" in the sample, the slug rule has nothing to fill
  // in.
  static const auto table = std::tuple{
      RecordCase<SipIntercomDevice>{.name = "SipIntercomDevice",
                                    .mode = ReadMode::Strict,
                                    .written = {"id",
                                                "label",
                                                "deviceType",
                                                "sipUsername",
                                                "sipPassword",
                                                "targetRingGroupId",
                                                "commandToExecute",
                                                "ipAddress",
                                                "username",
                                                "password",
                                                "rtspUrl",
                                                "snapshotUrl",
                                                "missedRingCaptureEnabled",
                                                "missedRingDelaySeconds",
                                                "missedRingDisplayMode",
                                                "missedRingTargetPageId",
                                                "ringtoneEnabled",
                                                "ringtoneId",
                                                "externalTriggerGroupAddress",
                                                "externalTriggerValue",
                                                "externalTriggerPulseSeconds",
                                                "ringPageNavigationEnabled",
                                                "ringPageFunctionId",
                                                "ringPageTargetPageId"},
                                    .base = {{"id", "sip-intercom-1"}},
                                    .ownRules = {"id"}},
      RecordCase<SipAccount>{.name = "SipAccount",
                             .mode = ReadMode::Strict,
                             .written = {"id", "label", "extension", "password"},
                             .base = {{"id", "sip-account-1"}},
                             .ownRules = {"id"}},
      RecordCase<SipRingGroup>{.name = "SipRingGroup",
                               .mode = ReadMode::Strict,
                               .written = {"id", "label", "ringGroupNumber", "accountIds", "commandToExecute",
                                           "ringtoneEnabled", "ringtoneId", "externalTriggerGroupAddress",
                                           "externalTriggerValue", "externalTriggerPulseSeconds"},
                               .base = {{"id", "sip-ring-group-1"}},
                               .ownRules = {"id"}},
      RecordCase<MqttBinding>{.name = "MqttBinding",
                              .mode = ReadMode::Strict,
                              .written = {"id", "topic", "direction", "qos", "sourceKind", "groupAddress",
                                          "dpt", "valueId", "payloadFormat", "jsonPath"},
                              .ownRules = {"id"}},
      RecordCase<MqttClientSettings>{
          .name = "MqttClientSettings",
          .mode = ReadMode::Strict,
          .written = {"enabled", "label", "brokerMode", "host", "port", "useCredentials", "username",
                      "password", "bindings", "hassDiscoveryEnabled", "hassDiscoveryPrefix"},
          .samples = {{"bindings", Json::array({{{"id", "mqtt-binding-1"}}})}}},
      RecordCase<MqttBrokerSettings>{
          .name = "MqttBrokerSettings",
          .mode = ReadMode::Strict,
          .written = {"enabled", "label", "port", "requireAuthentication", "username", "password"}},
      RecordCase<HueBridge>{.name = "HueBridge", .mode = ReadMode::Loose, .written = {"id", "name", "host"}},
      RecordCase<HueDevice>{.name = "HueDevice",
                            .mode = ReadMode::Loose,
                            .written = {"id", "bridge", "kind", "resourceId", "name", "key", "enabled"},
                            .samples = {{"kind", "scene"}},
                            .ownRules = {"key"}},  // an empty key is the slug of the written name
      RecordCase<HueSettings>{.name = "HueSettings",
                              .mode = ReadMode::Loose,
                              .written = {"enabled", "label", "bridges", "devices"},
                              // a device written without a key reads the slug of its written name
                              .samples = {{"devices", Json::array({{{"name", "D"}, {"key", "d"}}})}}},
      RecordCase<LutronButton>{
          .name = "LutronButton", .mode = ReadMode::Loose, .written = {"component", "name"}},
      RecordCase<LutronDevice>{
          .name = "LutronDevice",
          .mode = ReadMode::Loose,
          .written = {"id", "name", "key", "kind", "integrationId", "enabled", "buttons"},
          .samples = {{"kind", "keypad"}},
          // a text holding a whole number counts; an empty key is the slug of the written name
          // (LutronSettingsTest)
          .ownRules = {"integrationId", "key"}},
      RecordCase<LutronKnxOutput>{.name = "LutronKnxOutput",
                                  .mode = ReadMode::Loose,
                                  .written = {"id", "name", "deviceId", "groups"}},
      RecordCase<LutronKnxKey>{
          .name = "LutronKnxKey",
          .mode = ReadMode::Loose,
          .written = {"id", "name", "deviceId", "component", "function", "led", "scene", "groups"},
          .samples = {{"function", "scene-save"}, {"led", "off"}}},
      RecordCase<LutronSettings>{
          .name = "LutronSettings",
          .mode = ReadMode::Loose,
          .written = {"enabled", "label", "system", "host", "port", "username", "password", "devices",
                      "knxOutputs", "knxKeys"},
          .samples = {{"system", "sr"}, {"devices", Json::array({{{"name", "D"}, {"key", "d"}}})}}},
      RecordCase<AppleTvDevice>{.name = "AppleTvDevice",
                                .mode = ReadMode::Loose,
                                .written = {"id", "name", "key", "deviceId", "enabled"},
                                .ownRules = {"key"}},  // an empty key is the slug of the written name
      RecordCase<AppleTvSettings>{.name = "AppleTvSettings",
                                  .mode = ReadMode::Loose,
                                  .written = {"enabled", "label", "devices"},
                                  .samples = {{"devices", Json::array({{{"name", "D"}, {"key", "d"}}})}}},
      RecordCase<IrBroker>{.name = "IrBroker",
                           .mode = ReadMode::Loose,
                           .written = {"mode", "host", "port", "username", "password"},
                           .samples = {{"mode", "external"}}},
      RecordCase<IrButton>{.name = "IrButton",
                           .mode = ReadMode::Loose,
                           .written = {"id", "name", "function", "slot", "irData"},
                           .samples = {{"function", "mute"}}},
      RecordCase<IrBlaster>{.name = "IrBlaster",
                            .mode = ReadMode::Loose,
                            .written = {"id", "name", "key", "driver", "host", "port", "mac", "enabled"},
                            .samples = {{"driver", "itach"}, {"mac", "a0b1c2d3e4f5"}},
                            .ownRules = {"key"}},  // an empty key is the slug of the written name
      RecordCase<IrDevice>{.name = "IrDevice",
                           .mode = ReadMode::Loose,
                           .written = {"id", "name", "key", "blasterId", "channel", "enabled", "buttons"},
                           // a button read without an id gets a fresh one (StableIdsOnReadTest)
                           .samples = {{"buttons", Json::array({{{"id", "b-1"}}})}},
                           .ownRules = {"key"}},  // an empty key is the slug of the written name
      RecordCase<IrSettings>{.name = "IrSettings",
                             .mode = ReadMode::Loose,
                             .written = {"enabled", "label", "broker", "blasters", "devices"},
                             .samples = {{"blasters", Json::array({{{"name", "B"}, {"key", "b"}}})},
                                         {"devices", Json::array({{{"name", "D"}, {"key", "d"}}})}}},
      RecordCase<VoiceGatewaySettings>{
          .name = "VoiceGatewaySettings",
          .mode = ReadMode::Strict,
          .written = {"enabled", "label", "connectionMode", "appVoiceEnabled", "alexaEnabled",
                      "googleHomeEnabled", "appleHomeEnabled", "defaultLanguage",
                      "confirmationRequiredForSensitiveCommands", "commandTimeoutSeconds"}},
      RecordCase<SipGatewaySettings>{
          .name = "SipGatewaySettings",
          .mode = ReadMode::Strict,
          .written = {"enabled", "label", "sipPort", "sipAccounts", "ringGroups", "intercomDevices"},
          .samples = {{"sipAccounts", Json::array({{{"id", "sip-account-1"}}})},
                      {"ringGroups", Json::array({{{"id", "sip-ring-group-1"}}})},
                      {"intercomDevices", Json::array({{{"id", "sip-intercom-1"}}})}}},
  };
  // Deducing const auto& as the return type avoids spelling out the long tuple type, and it hands
  // out a reference instead of copying the rows. That is sound only because the table is static; a
  // plain local would be gone once the function returned.
  return table;
}

}  // namespace

// The macro has to stay inside record_fields_integration_test, because the using-declarations and
// records() above are visible without qualification only there. It also has to come after
// records(), whose deduced return type is not known before its body has been seen. A new
// integration record needs only a row in the table and no change here, as long as its header is
// included.
RECORD_FIELD_RULE_TESTS(RecordFieldsOfIntegration, records)

}  // namespace record_fields_integration_test
