// The value pickers of the forms: the catalog with the integrations' values, in order, with one
// entry per value id, and the grouped pickers by category and by device.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ValueOptionsFixtures.h"
#include "models/SystemObjectPickers.h"

namespace system_object_pickers_test {

using namespace orbisane;
using orbisane::testing::recordsFrom;

namespace {

using Pickers = SystemObjectPickers;

// A small project: two Modbus devices of the same name, inputs and rules.
struct Fixture {
  // Both devices named "Pump" have a "Speed" datapoint without a stored value id, so both produce
  // "system:modbus:pump.speed" and collide. The one with a host is labelled TCP, the other RTU,
  // which lets a test see whose text was kept. The nameless device has no datapoints and adds
  // nothing.
  std::vector<ModbusDevice> modbus = recordsFrom<ModbusDevice>(R"([
      {"name":"Pump","slaveId":1,"datapoints":[{"name":"Speed"},{"name":"Flow","valueId":"modbus:flow"}]},
      {"name":"","slaveId":4,"datapoints":[]},
      {"name":"Pump","slaveId":2,"host":"pump.local","datapoints":[{"name":"Speed"}]}])");
  // "system:shared" here and "shared" in the rules below name the same value once the prefix is
  // added, which gives a collision between two sources.
  std::vector<NetworkInput> inputs = recordsFrom<NetworkInput>(R"([
      {"id":"i1","name":"Outdoor","valueId":"network:outdoor"},
      {"id":"i2","name":"Shared","valueId":"system:shared"}])");
  // The third rule takes the id of a catalogue entry, so its text competes with the built-in one.
  std::vector<RuleGatewayItem> rules = recordsFrom<RuleGatewayItem>(R"([
      {"id":"r1","name":"Frost","valueId":"rule:frost"},
      {"id":"r2","name":"Rule on shared","valueId":"shared"},
      {"id":"r3","name":"Dawn rule","valueId":"system:solar-dawn"}])");
};

std::vector<std::string> keysOf(const OptionList& options) {
  std::vector<std::string> keys;
  for (const auto& [key, text] : options) keys.push_back(key);
  return keys;
}

std::vector<std::string> groupNamesOf(const GroupedOptionList& groups) {
  std::vector<std::string> names;
  for (const auto& [name, options] : groups) names.push_back(name);
  return names;
}

}  // namespace

TEST(SystemObjectPickers, WithoutIntegrationsThePickerIsTheCatalog) {
  // The 22 entries counted here are the built-in catalogue; the tests below use that number as the
  // offset at which the integrations' values begin.
  const OptionList picker = Pickers::systemObjectPickerOptions({}, {}, {});
  ASSERT_EQ(picker.size(), 22u);
  EXPECT_EQ(picker.front(),
            (std::pair<std::string, std::string>{"system:solar-dawn", "Solar Values: Solar - Dawn"}));
  EXPECT_EQ(picker.back(), (std::pair<std::string, std::string>{"system:display-humidity",
                                                                "This Display: This Display - Humidity"}));
}

TEST(SystemObjectPickers, SourcesInOrderAndARepeatedIdStandsOnceWithTheLastText) {
  const Fixture f;
  const OptionList picker = Pickers::systemObjectPickerOptions(f.modbus, f.inputs, f.rules);
  const OptionList tail(picker.begin() + 22, picker.end());
  // A repeated id keeps its first place but takes the last text. The pump speed stands where the
  // RTU device put it, with the TCP device's label, and the shared value stands at the network
  // input's place, with the rule's label.
  const OptionList expected = {
      {"system:modbus:pump.speed", "Modbus TCP: Pump - Speed"},
      {"system:modbus:flow", "Modbus RTU: Pump - Flow"},
      {"system:network:outdoor", "Network I/O: Outdoor"},
      {"system:shared", "Rule Gateway: Rule on shared"},
      {"system:rule:frost", "Rule Gateway: Frost"},
  };
  // The fixture offers eight values: three datapoints, two inputs and three rules. Three of them
  // repeat an earlier id, so five are added to the catalogue.
  ASSERT_EQ(picker.size(), 22u + expected.size());
  EXPECT_EQ(tail, expected);
  EXPECT_EQ(picker.front(),
            (std::pair<std::string, std::string>{"system:solar-dawn", "Rule Gateway: Dawn rule"}));
}

TEST(SystemObjectPickers, MqttValuesAddTheValueStoreAfterTheSystemValues) {
  const Fixture f;
  const auto stored = recordsFrom<StoredValue>(R"([{"id":"v1","name":"Setpoint"},{"id":"v2","name":""}])");
  const OptionList picker = Pickers::mqttSystemValueOptions(f.modbus, f.inputs, f.rules, stored);
  // The expected list starts from the other picker, so this test pins just what is added: stored
  // values at the end, under their own "value-store:" prefix. A nameless one is still offered,
  // with nothing after the dash.
  OptionList expected = Pickers::systemObjectPickerOptions(f.modbus, f.inputs, f.rules);
  expected.emplace_back("value-store:v1", "Value Store - Setpoint");
  expected.emplace_back("value-store:v2", "Value Store - ");
  EXPECT_EQ(picker, expected);
}

TEST(SystemObjectPickers, EnergyFlowLinesOfferSunAndPrayerTimesAndTheActiveZone) {
  const Fixture f;
  struct Case {
    const char* watering;
    bool activeZone;
  };
  // The first case is enabled but has no status address; the second has the address but is not
  // enabled. The zone value therefore depends on the address and not on the enabled flag.
  const Case cases[] = {{R"({"enabled":true})", false},
                        {R"({"activeZoneStatusGroupAddress":"4/0/1"})", true}};
  for (const Case& c : cases) {
    const auto watering = WateringManagerSettings::fromJson(Json::parse(c.watering));
    const OptionList picker =
        Pickers::energyFlowLineSystemObjectPickerOptions(f.modbus, f.inputs, f.rules, watering);
    std::vector<std::string> expectedTail = {"system:modbus:pump.speed", "system:modbus:flow",
                                             "system:network:outdoor", "system:shared"};
    // The watering value comes after the network inputs and before the rules. The shared value is
    // already listed at its input's place, so "rule:frost" is the one rule left to follow.
    if (c.activeZone) expectedTail.push_back("system:watering:active_zone");
    expectedTail.push_back("system:rule:frost");

    const std::vector<std::string> keys = keysOf(picker);
    // This picker has 18 built-in entries instead of 22, because the Christian events and the
    // values of this display are left out.
    ASSERT_EQ(keys.size(), 18u + expectedTail.size()) << c.watering;
    EXPECT_EQ(std::vector<std::string>(keys.begin() + 18, keys.end()), expectedTail) << c.watering;
    EXPECT_EQ(picker[0].second, "Rule Gateway: Dawn rule");
    EXPECT_EQ(picker[1],
              (std::pair<std::string, std::string>{"system:solar-sunrise", "Solar Values: Solar - Sunrise"}));
    EXPECT_EQ(picker[17],
              (std::pair<std::string, std::string>{"system:prayer-next-event-date",
                                                   "Muslim Prayer Times: Prayer Time - Next Islamic "
                                                   "Event Date"}));
    for (const auto& [key, text] : picker) {
      EXPECT_FALSE(text.starts_with("Christian Events") || text.starts_with("This Display")) << key;
    }
    // The 18 built-in entries and the four Modbus and network values before it put the active zone
    // at index 22.
    if (c.activeZone) EXPECT_EQ(picker[22].second, "Watering: Watering - Active zone");
  }
}

TEST(SystemObjectPickers, AnalogValuesGroupTheCatalogByShortNameThenInputsAndRules) {
  const Fixture f;
  const GroupedOptionList groups = Pickers::analogValueSystemObjectPickerOptionsGrouped(f.inputs, f.rules);
  // Groups follow the order of the catalogue, then inputs, then rules. Here an id may appear in
  // more than one group: the shared value is listed under both Network I/O and Rule Gateway, each
  // time with its own name, unlike in the flat picker.
  EXPECT_EQ(groupNamesOf(groups),
            (std::vector<std::string>{"Solar Values", "Muslim Prayer Times", "Christian Events",
                                      "This Display", "Network I/O", "Rule Gateway"}));
  EXPECT_EQ(groups[0].second.size(), 7u);
  EXPECT_EQ(groups[0].second[2], (std::pair<std::string, std::string>{"system:solar-noon", "Solar Noon"}));
  EXPECT_EQ(groups[2].second[0], (std::pair<std::string, std::string>{"system:christian-next-event-name",
                                                                      "Next Christian Event"}));
  EXPECT_EQ(groups[4].second,
            (OptionList{{"system:network:outdoor", "Outdoor"}, {"system:shared", "Shared"}}));
  EXPECT_EQ(groups[5].second, (OptionList{{"system:rule:frost", "Frost"},
                                          {"system:shared", "Rule on shared"},
                                          {"system:solar-dawn", "Dawn rule"}}));

  // Without inputs or rules their groups are left out altogether, so the form shows no empty
  // headings.
  EXPECT_EQ(
      groupNamesOf(Pickers::analogValueSystemObjectPickerOptionsGrouped({}, {})),
      (std::vector<std::string>{"Solar Values", "Muslim Prayer Times", "Christian Events", "This Display"}));
}

TEST(SystemObjectPickers, ModbusGroupsByDeviceLabelWithoutEmptyDevices) {
  const Fixture f;
  // Everything missing is filled in: the nameless device with a host is labelled "TCP 9" from its
  // slave id, and its nameless datapoint gets an id built from "device_9" and the text
  // "Datapoint". A value id that already starts with "system:" is not prefixed again. "Meter" has
  // no datapoints and so no group.
  const auto devices = recordsFrom<ModbusDevice>(R"([
      {"name":"","slaveId":9,"host":"10.0.0.9","datapoints":[{"name":""},{"name":"Power","valueId":"system:p"}]},
      {"name":"Meter","slaveId":3,"datapoints":[]}])");
  EXPECT_EQ(
      Pickers::modbusPickerOptionsGrouped(devices),
      (GroupedOptionList{{"TCP 9", {{"system:modbus:device_9.value", "Datapoint"}, {"system:p", "Power"}}}}));
  // The second "Pump" replaces the first one's entries at the first one's place.
  EXPECT_EQ(Pickers::modbusPickerOptionsGrouped(f.modbus),
            (GroupedOptionList{{"Pump", {{"system:modbus:pump.speed", "Speed"}}}}));
}

TEST(SystemObjectPickers, ZigbeeGroupsByDeviceWithShortTexts) {
  // Covers the device kinds and their gaps. The motion sensor's value id is empty, so it yields no
  // entry and no group. Extra gangs are numbered on from the second, making the first one "Gang
  // 3". A bound function shows its own name, "effect", and the nameless light is headed "Zigbee
  // device".
  const auto devices = recordsFrom<ZigbeeDevice>(R"([
      {"id":"d1","name":"Hall","kind":"switch","twoGang":true,"onOffValueId":"zigbee:h.onOff",
       "onOff2ValueId":"zigbee:h.onOff2","extraGangs":[{"id":"g","valueId":"zigbee:h.onOff3"}]},
      {"id":"d2","name":"Motion","kind":"motion-sensor","occupancyValueId":""},
      {"id":"d3","name":"","kind":"rgb-light","onOffValueId":"zigbee:l.onOff","brightnessValueId":"zigbee:l.b",
       "colorValueId":"zigbee:l.c","functionBindings":[{"id":"f","function":"effect","valueId":"zigbee:l.e"}]},
      {"id":"d4","name":"Climate","kind":"temp-humidity-sensor","temperatureValueId":"zigbee:c.t",
       "humidityValueId":"system:zigbee:c.h"}])");
  const GroupedOptionList expected = {
      {"Hall",
       {{"system:zigbee:h.onOff", "Gang 1"},
        {"system:zigbee:h.onOff2", "Gang 2"},
        {"system:zigbee:h.onOff3", "Gang 3"}}},
      {"Zigbee device",
       {{"system:zigbee:l.onOff", "On/Off"},
        {"system:zigbee:l.b", "Brightness"},
        {"system:zigbee:l.c", "Color"},
        {"system:zigbee:l.e", "effect"}}},
      {"Climate", {{"system:zigbee:c.t", "Temperature"}, {"system:zigbee:c.h", "Humidity"}}},
  };
  EXPECT_EQ(Pickers::zigbeePickerOptionsGrouped(devices), expected);
}

}  // namespace system_object_pickers_test
