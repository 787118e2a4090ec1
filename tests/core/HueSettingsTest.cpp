// The Philips Hue record: tolerant readers, writers, the deploy block, ids and keys.
#include <gtest/gtest.h>

#include "core/FixtureJson.h"
#include "models/HueSettings.h"
#include "utils/JsonRead.h"

namespace hue_settings_test {

using namespace orbisane;

namespace {
Json fixture(const char* name) { return orbisane::testing::fixtureJson(name); }

// Gives the devices just an id and a key and goes through the reader, so the remaining fields take
// their defaults and the records look like stored ones.
HueSettings withDevices(const std::vector<std::pair<std::string, std::string>>& idsAndKeys) {
  Json devices = Json::array();
  for (const auto& [id, key] : idsAndKeys) devices.push_back(Json{{"id", id}, {"key", key}});
  return HueSettings::fromJson(Json{{"devices", devices}});
}
}  // namespace

// Comparing the dumps as text also pins the order of the keys, not just their values. The label
// keeps its outer spaces, which the names of devices and bridges lose on reading, and resource ids
// are matched with upper and lower case kept apart.
TEST(HueSettings, TheFixtureRoundTripsWithUnknownKeysKept) {
  const Json stored = fixture("hue.json");
  const HueSettings s = HueSettings::fromJson(stored);
  EXPECT_EQ(s.toJson().dump(), stored.dump());
  EXPECT_EQ(s.label(), " Hue ");
  EXPECT_EQ(s.bridge().host(), "192.0.2.20");
  EXPECT_TRUE(s.hasResource("g7"));
  EXPECT_FALSE(s.hasResource("G7"));
}

TEST(HueSettings, DefaultsAndTheUnstoredDefaultBridge) {
  // An empty object, a null document and null fields must end in the same record. The default
  // bridge is handed out by bridge() but not written: the stored list stays empty until a bridge
  // is added to it.
  for (const Json& map : {Json::object(), Json(), Json::parse(R"({"label":null,"bridges":null})")}) {
    const HueSettings s = HueSettings::fromJson(map);
    EXPECT_EQ(s.toJson().dump(), R"({"enabled":false,"label":"Philips Hue","bridges":[],"devices":[]})");
    EXPECT_EQ(s.bridge().toJson().dump(), R"({"id":"bridge-1","name":"Hue bridge","host":""})");
  }
  // The main switch needs a real true; a text leaves it off. For the label, null means the default
  // but an empty text is kept.
  EXPECT_FALSE(HueSettings::fromJson(Json::parse(R"({"enabled":"true"})")).enabled());
  EXPECT_EQ(HueSettings::fromJson(Json::parse(R"({"label":""})")).label(), "");
}

TEST(HueSettings, ItemsReadTrimmedTextsAndFallBackToTheirDefaults) {
  struct Case {
    const char* json;
    const char* written;
  };
  // A device is the reverse of the main switch: it stays enabled unless the value is a real false,
  // so null and the text "false" leave it on. An unknown kind such as "dimmer" becomes "light",
  // and a missing or empty key is made from the name, "Living Room" giving "living_room", after
  // the name has taken its own default.
  const Case cases[] = {
      {R"({"name":"  Living Room  "})",
       R"({"id":"","bridge":"bridge-1","kind":"light","resourceId":"","name":"Living Room","key":"living_room","enabled":true})"},
      {R"({"id":5,"bridge":" ","kind":"Light","name":3,"enabled":null,"key":""})",
       R"({"id":"","bridge":"bridge-1","kind":"light","resourceId":"","name":"Hue device","key":"hue_device","enabled":true})"},
      {R"({"kind":" scene ","name":"x","key":" k ","enabled":"false","resourceId":" r1 "})",
       R"({"id":"","bridge":"bridge-1","kind":"scene","resourceId":"r1","name":"x","key":"k","enabled":true})"},
      {R"({"enabled":false,"kind":"dimmer"})",
       R"({"id":"","bridge":"bridge-1","kind":"light","resourceId":"","name":"Hue device","key":"hue_device","enabled":false})"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(HueDevice::fromJson(Json::parse(c.json)).toJson().dump(), c.written) << c.json;
  EXPECT_EQ(HueBridge::fromJson(Json::parse(R"({"id":"","name":" ","host":" 10.0.0.2 "})")).toJson().dump(),
            R"({"id":"bridge-1","name":"Hue bridge","host":"10.0.0.2"})");
}

TEST(HueSettings, AWrongKindFailsOnlyForTheLabelAndTheLists) {
  // The label and the two lists are the strict fields. Elsewhere a wrong kind falls back, as the
  // number in "enabled" does below.
  const char* failing[] = {R"({"label":1})", R"({"bridges":{}})", R"({"devices":"hue-1"})"};
  for (const char* text : failing)
    EXPECT_THROW(HueSettings::fromJson(Json::parse(text)), JsonTypeError) << text;
  // The entries 1 and "x" are skipped, which leaves the object as the first device; its key "a"
  // comes from its name.
  const HueSettings s = HueSettings::fromJson(Json::parse(R"({"enabled":1,"devices":[1,"x",{"name":"A"}]})"));
  EXPECT_FALSE(s.enabled());
  ASSERT_EQ(s.devices().size(), 1u);
  EXPECT_EQ(s.devices()[0].key(), "a");
}

TEST(HueSettings, NewIdsCountFromTheDeviceCountAndKeysTakeTheNextSuffix) {
  struct Case {
    std::vector<std::pair<std::string, std::string>> devices;
    const char* name;
    const char* id;
    const char* key;
  };
  // The id starts at the device count plus one and moves up while it is taken: three devices with
  // hue-1, hue-2 and hue-4 try hue-4 first and end at hue-5, and the gap at hue-3 is not filled.
  // The key comes from the name, or from the new id when the name has no usable character. A taken
  // key gets a suffix from 2 upwards, so hue_2 becomes hue_2_2.
  const Case cases[] = {
      {{}, "Sofa", "hue-1", "sofa"},
      {{}, "***", "hue-1", "hue_1"},
      {{{"hue-1", "a"}, {"hue-2", "b"}, {"hue-4", "c"}}, "X", "hue-5", "x"},
      {{{"hue-1", "a"}, {"hue-3", "b"}}, "X", "hue-4", "x"},
      {{{"hue-1", "living_room"}, {"hue-2", "living_room_2"}}, "Living Room", "hue-3", "living_room_3"},
      {{{"hue-1", "hue_2"}}, "!", "hue-2", "hue_2_2"},
  };
  for (const Case& c : cases) {
    const auto [id, key] = withDevices(c.devices).newIdAndKey(c.name);
    EXPECT_EQ(id, c.id) << c.name;
    EXPECT_EQ(key, c.key) << c.name;
  }
}

TEST(HueSettings, TheDeployBlockHoldsBridgesWithAHostAndEnabledDevices) {
  EXPECT_EQ(HueSettings().toDeployJson().dump(), R"({"bridges":[],"devices":[]})");
  // Replaces the bridges of the fixture by one with an empty host and one with "h". Only the
  // second may reach the deploy block, where it carries the default id and name.
  const HueSettings s =
      HueSettings::fromJson(fixture("hue.json"))
          .with(&HueSettings::bridges, {HueBridge::fromJson(Json::parse(R"({"host":""})")),
                                        HueBridge::fromJson(Json::parse(R"({"host":"h"})"))});
  const Json deploy = s.toDeployJson();
  EXPECT_EQ(deploy["bridges"].dump(), R"([{"id":"bridge-1","name":"Hue bridge","host":"h"}])");
  // The disabled hue-2 is left out, so the second deployed device is the third stored one; it is
  // written in full, exactly as in the stored record.
  ASSERT_EQ(deploy["devices"].size(), 2u);
  EXPECT_EQ(deploy["devices"][0]["id"], "hue-1");
  EXPECT_EQ(deploy["devices"][1]["id"], "hue-3");
  EXPECT_EQ(deploy["devices"][1].dump(), s.devices()[2].toJson().dump());
  // The main switch and the label belong to the stored record and are not part of what is
  // deployed.
  EXPECT_FALSE(deploy.contains("enabled"));
  EXPECT_FALSE(deploy.contains("label"));
}

// Every device gives one input per value of its kind, the disabled room included.
TEST(HueSettings, PickableInputsOfEveryDevice) {
  const HueSettings s = HueSettings::fromJson(fixture("hue.json"));
  std::vector<std::string> rows;
  for (const NetworkInput& input : hueAsPickerInputs(s))
    rows.push_back(input.id() + "|" + input.name() + "|" + input.valueId());
  // The input id is built from the device id and the value id from the device key, so changing a
  // key changes what rules refer to but not the input id. The rows are five for the lamp, two for
  // the kitchen and seven for the dimmer. The kitchen is hue-2, which the deploy block leaves out.
  EXPECT_EQ(rows, (std::vector<std::string>{
                      "hue-hue-1-on|Hue - Sofa lamp (on / off)|hue:sofa_lamp.on",
                      "hue-hue-1-brightness|Hue - Sofa lamp (brightness %)|hue:sofa_lamp.brightness",
                      "hue-hue-1-colorTemp|Hue - Sofa lamp (colour temperature)|hue:sofa_lamp.colorTemp",
                      "hue-hue-1-color|Hue - Sofa lamp (colour)|hue:sofa_lamp.color",
                      "hue-hue-1-reachable|Hue - Sofa lamp (reachable)|hue:sofa_lamp.reachable",
                      "hue-hue-2-on|Hue - Kitchen (on / off)|hue:kitchen.on",
                      "hue-hue-2-brightness|Hue - Kitchen (brightness %)|hue:kitchen.brightness",
                      "hue-hue-3-button1|Hue - Dimmer (button 1)|hue:dimmer.button1",
                      "hue-hue-3-button2|Hue - Dimmer (button 2)|hue:dimmer.button2",
                      "hue-hue-3-button3|Hue - Dimmer (button 3)|hue:dimmer.button3",
                      "hue-hue-3-button4|Hue - Dimmer (button 4)|hue:dimmer.button4",
                      "hue-hue-3-lastButton|Hue - Dimmer (last button)|hue:dimmer.lastButton",
                      "hue-hue-3-buttonCount|Hue - Dimmer (press counter)|hue:dimmer.buttonCount",
                      "hue-hue-3-battery|Hue - Dimmer (battery %)|hue:dimmer.battery",
                  }));
  // Without devices there is nothing to pick; the default bridge adds no input of its own.
  EXPECT_TRUE(hueAsPickerInputs(HueSettings{}).empty());
}

}  // namespace hue_settings_test
