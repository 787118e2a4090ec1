// The options that the integrations' devices, inputs and rules offer to the value pickers: labels,
// groups, derived value ids and the "system:" prefix, per kind of device.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ValueOptionsFixtures.h"
#include "models/IntegrationValueOptions.h"

namespace integration_value_options_test {

using namespace orbisane;
using orbisane::testing::recordsFrom;
using orbisane::testing::valuesOf;

namespace {

using Options = SystemObjectOptions;
using Integrations = IntegrationValueOptions;

// One table row: the records are parsed into the device type of the test, and the result must
// equal the expected options in content and order. An option is written as value id, label and
// group.
struct Case {
  const char* name;
  const char* records;  // a JSON array of records
  Options expected;
};

}  // namespace

TEST(IntegrationValueOptions, ModbusDatapointsByDeviceWithDerivedIdsAndLabels) {
  // A host makes the device TCP, its absence RTU, which shows in the group and in the label of an
  // unnamed device. A point without id gets "modbus:", the device name or "device_" with the slave
  // id, a dot and the point name, so slave 5 with "Flow Temp" gives modbus:device_5.flow_temp.
  // Names are reduced to lower case and underscores; if nothing is left, as with "?!", the id ends
  // in "value" while the label keeps the typed text. Disabled devices are offered too, and equal
  // ids are not merged.
  const Case cases[] = {
      {"unnamed RTU device, point without value id",
       R"([{"slaveId":5,"datapoints":[{"name":"Flow Temp"}]}])",
       {{"system:modbus:device_5.flow_temp", "RTU 5 - Flow Temp", "Modbus RTU"}}},
      {"unnamed TCP device, unnamed point with an id that has the prefix",
       R"([{"slaveId":3,"host":"10.0.0.2","datapoints":[{"name":"","valueId":"system:plant.x"}]}])",
       {{"system:plant.x", "TCP 3 - Datapoint", "Modbus TCP"}}},
      {"named disabled device, ids with and without names",
       R"([{"name":"Boiler Room","slaveId":2,"enabled":false,"datapoints":[
            {"name":"Temp","valueId":"modbus:boiler.t"},{"name":"?!"}]}])",
       {{"system:modbus:boiler.t", "Boiler Room - Temp", "Modbus RTU"},
        {"system:modbus:boiler_room.value", "Boiler Room - ?!", "Modbus RTU"}}},
      {"two devices of the same name both offer their points, in list order",
       R"([{"name":"Pump","slaveId":1,"datapoints":[{"name":"Speed"}]},
           {"name":"Pump","slaveId":2,"host":"pump.local","datapoints":[{"name":"Speed"}]}])",
       {{"system:modbus:pump.speed", "Pump - Speed", "Modbus RTU"},
        {"system:modbus:pump.speed", "Pump - Speed", "Modbus TCP"}}},
      {"a device without datapoints offers nothing", R"([{"name":"Empty","datapoints":[]}])", {}},
  };
  for (const Case& c : cases) {
    // The whole lists are compared, so a changed order or a dropped duplicate fails as well as a
    // wrong text.
    EXPECT_EQ(Integrations::configuredModbusSystemObjectOptions(recordsFrom<ModbusDevice>(c.records)),
              c.expected)
        << c.name;
  }
}

TEST(IntegrationValueOptions, NetworkInputsWithResponsePathsAndDerivedIds) {
  // An empty name is replaced by "Virtual input" before the id is derived, hence virtual_input,
  // while "!!!" counts as a name and leaves only "value" for the id. The response path is appended
  // to the label and never enters the id. "system:" is put in front unless it is already there, so
  // it is not doubled.
  const Case cases[] = {
      {"name with punctuation, no value id",
       R"([{"id":"a","name":"Outdoor Temp!","valueId":""}])",
       {{"system:network:outdoor_temp", "Outdoor Temp!", "Network I/O"}}},
      {"name of punctuation only",
       R"([{"id":"a","name":"!!!","valueId":""}])",
       {{"system:network:value", "!!!", "Network I/O"}}},
      {"empty name",
       R"([{"id":"a","name":"","valueId":""}])",
       {{"system:network:virtual_input", "Virtual input", "Network I/O"}}},
      {"response path, own id",
       R"([{"id":"a","name":"Meter","valueId":"network:m1","responsePath":"data.kw"}])",
       {{"system:network:m1", "Meter - data.kw", "Network I/O"}}},
      {"empty name with a response path",
       R"([{"id":"a","name":"","valueId":"x","responsePath":"$.v"}])",
       {{"system:x", "Virtual input - $.v", "Network I/O"}}},
      {"an id with the prefix stays as it is",
       R"([{"id":"a","name":"Gate","valueId":"system:gate:open"}])",
       {{"system:gate:open", "Gate", "Network I/O"}}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Integrations::configuredNetworkIoSystemObjectOptions(recordsFrom<NetworkInput>(c.records)),
              c.expected)
        << c.name;
  }
}

TEST(IntegrationValueOptions, RulesByValueIdAndName) {
  // Rules get no derived id and no default name: the second one keeps both empty and comes out as
  // the bare prefix with an empty label. The third shows that the prefix is not added twice.
  const auto rules = recordsFrom<RuleGatewayItem>(R"([
      {"id":"r1","name":"Frost","valueId":"rule:frost"},
      {"id":"r2","name":"","valueId":""},
      {"id":"r3","name":"Kept","valueId":"system:rule:kept"}])");
  const Options expected = {
      {"system:rule:frost", "Frost", "Rule Gateway"},
      {"system:", "", "Rule Gateway"},
      {"system:rule:kept", "Kept", "Rule Gateway"},
  };
  EXPECT_EQ(Integrations::configuredRuleGatewaySystemObjectOptions(rules), expected);
}

TEST(IntegrationValueOptions, ZigbeeValuesByKindGangsAndLearnedFunctions) {
  // The kind decides which ids are offered, whatever else is stored: a switch leaves out its
  // brightness id, a motion sensor its temperature id, and a light its second and extra gangs even
  // when it is marked as two-gang. The first gang is called "Gang 1" on a two-gang switch and
  // "On/Off" otherwise. Extra gangs start at 3 in both cases, and one without value id is dropped
  // without moving the others up, so g4 stays "Gang 4". A learned function is offered after the
  // fixed values under its own name.
  const Case cases[] = {
      {"two-gang switch with two extra gangs",
       R"([{"id":"d1","name":"Hall","kind":"switch","twoGang":true,"onOffValueId":"zigbee:h.onOff",
            "onOff2ValueId":"zigbee:h.onOff2","extraGangs":[{"id":"g3","valueId":"zigbee:h.onOff3"},
            {"id":"g4","valueId":"zigbee:h.onOff4"}],"brightnessValueId":"zigbee:h.brightness"}])",
       {{"system:zigbee:h.onOff", "Hall - Gang 1", "Zigbee"},
        {"system:zigbee:h.onOff2", "Hall - Gang 2", "Zigbee"},
        {"system:zigbee:h.onOff3", "Hall - Gang 3", "Zigbee"},
        {"system:zigbee:h.onOff4", "Hall - Gang 4", "Zigbee"}}},
      {"one-gang switch with an extra gang skips gang 2",
       R"([{"id":"d1","name":"Desk","kind":"switch","onOffValueId":"zigbee:d.onOff",
            "onOff2ValueId":"zigbee:d.onOff2","extraGangs":[{"id":"g3","valueId":"zigbee:d.onOff3"}]}])",
       {{"system:zigbee:d.onOff", "Desk - On/Off", "Zigbee"},
        {"system:zigbee:d.onOff3", "Desk - Gang 3", "Zigbee"}}},
      {"an extra gang without value id keeps the numbers of the others",
       R"([{"id":"d1","name":"S","kind":"switch","extraGangs":[{"id":"g3","valueId":""},
            {"id":"g4","valueId":"zigbee:s.onOff4"}]}])",
       {{"system:zigbee:s.onOff4", "S - Gang 4", "Zigbee"}}},
      {"motion sensor without occupancy id or functions offers nothing",
       R"([{"id":"d1","name":"Motion","kind":"motion-sensor","occupancyValueId":"",
            "temperatureValueId":"zigbee:m.temperature"}])",
       {}},
      {"RGB light set as two-gang, with a learned function, disabled and unnamed",
       R"([{"id":"d1","name":"","kind":"rgb-light","enabled":false,"twoGang":true,"onOffValueId":"zigbee:l.onOff",
            "onOff2ValueId":"zigbee:l.onOff2","brightnessValueId":"zigbee:l.brightness",
            "colorValueId":"system:zigbee:l.color","extraGangs":[{"id":"g3","valueId":"zigbee:l.onOff3"}],
            "functionBindings":[{"id":"f","function":"effect","type":"text","valueId":"zigbee:l.effect"}]}])",
       {{"system:zigbee:l.onOff", "Zigbee device - On/Off", "Zigbee"},
        {"system:zigbee:l.brightness", "Zigbee device - Brightness", "Zigbee"},
        {"system:zigbee:l.color", "Zigbee device - Color", "Zigbee"},
        {"system:zigbee:l.effect", "Zigbee device - effect", "Zigbee"}}},
      {"temperature and humidity sensors, then motion sensors, in list order",
       R"([{"id":"d1","name":"Climate","kind":"temp-humidity-sensor","temperatureValueId":"zigbee:c.temperature",
            "humidityValueId":"zigbee:c.humidity","occupancyValueId":"zigbee:c.occupancy"},
           {"id":"d2","name":"Door","kind":"motion-sensor","occupancyValueId":"zigbee:o.occupancy"}])",
       {{"system:zigbee:c.temperature", "Climate - Temperature", "Zigbee"},
        {"system:zigbee:c.humidity", "Climate - Humidity", "Zigbee"},
        {"system:zigbee:o.occupancy", "Door - Occupancy", "Zigbee"}}},
  };
  for (const Case& c : cases) {
    // Devices that have no usable value id add nothing, so an empty expected list is a valid
    // result and not a failed read.
    EXPECT_EQ(Integrations::configuredZigbeeSystemObjectOptions(recordsFrom<ZigbeeDevice>(c.records)),
              c.expected)
        << c.name;
  }
}

TEST(IntegrationValueOptions, ZigbeeRgbLightsAreTheEnabledOnesById) {
  // Unlike the value options above, this list leaves out disabled lights, and also other kinds and
  // lights without an id. The id l1 occurs twice to show how a repeated id is settled.
  const auto devices = recordsFrom<ZigbeeDevice>(R"([
      {"id":"l1","name":"Sofa","kind":"rgb-light"},
      {"id":"l2","name":"Off","kind":"rgb-light","enabled":false},
      {"id":"s1","name":"Switch","kind":"switch"},
      {"id":"l3","name":"","kind":"rgb-light"},
      {"id":"","name":"No id","kind":"rgb-light"},
      {"id":"l1","name":"Sofa again","kind":"rgb-light"}])");
  // The repeated l1 gives one option: it keeps the place of the first record, before l3, but shows
  // the name of the last. The fallback name here is "Zigbee RGB light", not the "Zigbee device" of
  // the value options.
  const OptionList expected = {{"l1", "Sofa again"}, {"l3", "Zigbee RGB light"}};
  EXPECT_EQ(Integrations::configuredZigbeeRgbLightOptions(devices), expected);
}

TEST(IntegrationValueOptions, DeviceLabelsFallBackWhenTheNameIsEmpty) {
  // The second device has slave id 0, which is still shown as a number and not treated as absent.
  const auto modbus =
      recordsFrom<ModbusDevice>(R"([{"name":"","slaveId":12,"host":"h"},{"name":"","slaveId":0}])");
  EXPECT_EQ(Integrations::modbusDeviceLabel(modbus[0]), "TCP 12");
  EXPECT_EQ(Integrations::modbusDeviceLabel(modbus[1]), "RTU 0");
  // With both names empty the id is built from the two fallbacks together, device_7 and value. The
  // label of such a point would say "Datapoint", but that word is not used for the id.
  EXPECT_EQ(valuesOf(Integrations::configuredModbusSystemObjectOptions(
                recordsFrom<ModbusDevice>(R"([{"name":"","slaveId":7,"datapoints":[{"name":""}]}])"))),
            std::vector<std::string>{"system:modbus:device_7.value"});
}

}  // namespace integration_value_options_test
