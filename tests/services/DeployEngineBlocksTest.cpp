/*
 * Pins down the two JSON objects that describe the engines in a deploy: the server components,
 * which hold only the on/off switches, and the system function blocks, which hold the settings.
 * Both are built from the same EngineBlockHolders, once with default values and otherwise from the
 * rich project fixture. Key order is part of the contract, so the tests compare ordered lists of
 * keys and not just their presence. The two lists differ: six components, such as knx and
 * switch-schedule, have no block, and sun-times-events is a block without a component of that
 * name.
 */
#include <gtest/gtest.h>

#include "models/ProjectDocument.h"
#include "services/DeployEngineBlocks.h"
#include "support/FixtureText.h"
#include "support/RichProjectFixture.h"

namespace deploy_engine_blocks_test {

using namespace orbisane;
using orbisane::testing::keysOf;

namespace {

// The map goes through ProjectDocument::fromJson, so the tests see the engines as a loaded project
// holds them. The call parses the fixture anew, so a test that needs the engines twice keeps the
// result.
EngineBlockHolders richEngines() {
  return ProjectDocument::fromJson(orbisane::testing::richProjectMap(), "rich").engines;
}

}  // namespace

TEST(DeployEngineBlocks, ServerComponentsInTheirOrderFollowTheSwitches) {
  // The expected order of all 38 keys. A component that is added, removed or moved must be changed
  // here too, and a change in their number also affects the count in DeployPayloadBuilderTest.
  const std::vector<std::string> order = {"knx",
                                          "zigbee",
                                          "solar-engine",
                                          "solar-events",
                                          "prayer-times",
                                          "christian-events",
                                          "rs485",
                                          "rs232",
                                          "modbus-tcp",
                                          "mqtt",
                                          "mqtt-broker",
                                          "can",
                                          "network-monitor",
                                          "gate-controller",
                                          "hue",
                                          "bacnet",
                                          "lutron",
                                          "appletv",
                                          "irControl",
                                          "switch-schedule",
                                          "voice-gateway",
                                          "watering-manager",
                                          "sip-gateway",
                                          "power-flow-manager",
                                          "network-io-gateway",
                                          "automation",
                                          "rule-gateway",
                                          "formula-engine",
                                          "logic-studio",
                                          "history-recorder",
                                          "value-store",
                                          "water-tank-pump-control",
                                          "solar-manager",
                                          "ups-manager",
                                          "genset-manager",
                                          "ac-manager",
                                          "grid-meter",
                                          "display-sensors"};
  // Default holders stand for a project in which nothing was set up. Its components are still
  // written, switched off, instead of being left out.
  const Json off = DeployEngineBlocks::buildServerComponents(EngineBlockHolders{});
  EXPECT_EQ(keysOf(off), order);
  // Comparing the whole text of an entry also catches an extra key beside the switch, which a look
  // at the value alone would miss.
  for (const std::string& key : order) EXPECT_EQ(off[key].dump(), R"({"enabled":false})") << key;

  // Every switch of the rich project is read from its own record.
  const EngineBlockHolders engines = richEngines();
  const Json rich = DeployEngineBlocks::buildServerComponents(engines);
  EXPECT_EQ(keysOf(rich), order);
  EXPECT_EQ(rich["knx"]["enabled"], engines.knxEngine.enabled());
  // The name of a component does not always match its record: this switch is one of those kept in
  // sunTimesEvents, and irControl below reads the record called ir.
  EXPECT_EQ(rich["solar-events"]["enabled"], engines.sunTimesEvents.solarEventsEnabled());
  EXPECT_EQ(rich["irControl"]["enabled"], engines.ir.enabled());
  EXPECT_EQ(rich["display-sensors"]["enabled"], engines.displaySensors.enabled());
  // At least one switch must be on. If the fixture had them all off, the comparisons above would
  // hold even for a builder that read the wrong record. Reading each value as bool also fails on a
  // switch that is missing or not a boolean.
  int on = 0;
  for (const std::string& key : order) on += rich[key]["enabled"].get<bool>() ? 1 : 0;
  EXPECT_GT(on, 0);
}

// The 33 blocks in order, each with the keys the gateway reads in their order and no switch of its own.
TEST(DeployEngineBlocks, SystemFunctionBlocksAndTheirKeys) {
  using Keys = std::vector<std::string>;
  // An empty key list means that the keys of that block are not compared; the loop then only
  // checks its position, that it is an object and that it has no switch. The order is not that of
  // the components: mqtt-broker follows irControl here, and genset-manager and ac-manager come
  // last.
  const std::vector<std::pair<std::string, Keys>> blocks = {
      {"zigbee", {"label", "panId", "channel", "devices"}},
      {"sun-times-events", {}},
      {"rs485",
       {"label", "devicePath", "baudRate", "dataBits", "parity", "stopBits", "modbusMode", "modbusDevices"}},
      {"rs232",
       {"label", "devicePath", "baudRate", "dataBits", "parity", "stopBits", "modbusMode", "modbusDevices"}},
      {"modbus-tcp", {"label", "modbusMode", "modbusDevices"}},
      {"mqtt",
       {"label", "brokerMode", "host", "port", "useCredentials", "username", "password", "bindings",
        "hassDiscovery"}},
      {"can", {"label", "device", "bitrate", "listenOnly", "signals", "commands"}},
      {"network-monitor", {}},
      {"gate-controller", {}},
      {"hue", {}},
      {"bacnet", {}},
      {"lutron", {}},
      {"appletv", {}},
      {"irControl", {}},
      {"mqtt-broker", {"label", "port", "requireAuthentication", "username", "password"}},
      {"voice-gateway",
       {"label", "connectionMode", "appVoiceEnabled", "alexaEnabled", "googleHomeEnabled", "appleHomeEnabled",
        "defaultLanguage", "confirmationRequiredForSensitiveCommands", "commandTimeoutSeconds"}},
      {"watering-manager",
       {"label", "safetyDelaySeconds", "usePumpControl", "pumpGroupAddress", "pumpFeedbackGroupAddress",
        "activeZoneStatusGroupAddress", "useRainDetection", "rainDetectionGroupAddress", "rainDetectedValue",
        "zones", "numberOfZones"}},
      {"sip-gateway", {"label", "sipPort", "sipAccounts", "ringGroups", "intercomDevices"}},
      {"power-flow-manager",
       {"label", "balancingLimitW", "loadBalancingEnabled", "grid", "solar", "battery", "dashboardSections",
        "dashboardRanges", "loads"}},
      {"network-io-gateway", {"label", "defaultTimeoutMs", "useKnxGateway", "inputs", "outputs"}},
      {"automation", {"label", "automations"}},
      {"rule-gateway", {"label", "evaluationMode", "rules"}},
      {"formula-engine", {"label", "expressions"}},
      {"logic-studio", {"label", "sheets"}},
      {"history-recorder", {"label", "storageTarget", "channels"}},
      {"value-store",
       {"label", "busPublishRequestEnabled", "busPublishRequestGroupAddress", "busPublishRequestValue",
        "scheduledPublishEnabled", "scheduledPublishIntervalSeconds", "values"}},
      {"water-tank-pump-control", {"tanks"}},
      {"solar-manager", {"label", "modbusDeviceId", "capacityKw"}},
      {"ups-manager", {"label", "modbusDeviceId"}},
      {"grid-meter", {"label", "source", "phaseType", "powerUnit", "addresses", "bindings"}},
      {"display-sensors", {"label", "displays"}},
      {"genset-manager", {"label", "modbusDeviceId", "capacityKw", "driver", "writePassword"}},
      {"ac-manager", {"label", "driver", "modbusDeviceId", "units"}},
  };
  const EngineBlockHolders engines = richEngines();
  const Json functions = DeployEngineBlocks::buildSystemFunctions(engines, Json::array());
  // This has to stop the test on a mismatch, since the loop walks the built blocks and uses their
  // position as an index into the expected list. One block too many would read past its end.
  ASSERT_EQ(functions.size(), blocks.size());
  std::size_t index = 0;
  // The iterator and the index advance together, so a block in the wrong place fails even when its
  // name and keys are right.
  for (auto it = functions.begin(); it != functions.end(); ++it, ++index) {
    const auto& [key, keys] = blocks[index];
    EXPECT_EQ(it.key(), key);
    EXPECT_TRUE(it.value().is_object()) << key;
    // The switch belongs to the server components alone. Only the top level of the block is
    // searched, so a nested "enabled", such as the one in hassDiscovery, is allowed.
    EXPECT_FALSE(it.value().contains("enabled")) << key;
    if (!keys.empty()) EXPECT_EQ(keysOf(it.value()), keys) << key;
  }
  // The three Modbus blocks share the key modbusMode, but its value follows the transport: RTU for
  // the two serial lines, TCP for the network.
  EXPECT_EQ(functions["rs485"]["modbusMode"], "rtu-master");
  EXPECT_EQ(functions["rs232"]["modbusMode"], "rtu-master");
  EXPECT_EQ(functions["modbus-tcp"]["modbusMode"], "tcp-master");
  // The port has to be a JSON number; the text "1883" would not compare equal.
  EXPECT_EQ(functions["mqtt-broker"]["port"], 1883);
  EXPECT_EQ(keysOf(functions["mqtt"]["hassDiscovery"]), (Keys{"enabled", "discoveryPrefix"}));
  // The number is tied to the list beside it: with three zones it must be 3. A builder that took
  // it from a separately stored count could drift from the list.
  EXPECT_EQ(functions["watering-manager"]["numberOfZones"], functions["watering-manager"]["zones"].size());
  // The key list of this block is empty above, so its content is checked here: it must equal the
  // systemFunction part of the record's own JSON, with nothing added or dropped.
  EXPECT_EQ(functions["sun-times-events"], engines.sunTimesEvents.toJson()["systemFunction"]);
}

}  // namespace deploy_engine_blocks_test
