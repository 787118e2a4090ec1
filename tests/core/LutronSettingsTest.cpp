// The Lutron record with its devices, KNX outputs and keys: readers and clamps, writers, the deploy
// block, ids, keys, families, pickable inputs and command options.
#include <gtest/gtest.h>

#include "core/FixtureJson.h"
#include "models/LutronSettings.h"
#include "utils/JsonRead.h"

namespace lutron_settings_test {

using namespace orbisane;

namespace {
Json fixture(const char* name) { return orbisane::testing::fixtureJson(name); }

// Each call reads the fixture anew, so every test works on its own record and nothing is carried
// from one test to the next.
LutronSettings stored() { return LutronSettings::fromJson(fixture("lutron.json")); }

// The ids come back in the order of the list, so a comparison with the result checks the order of
// the deployed entries as well as which ones are there.
std::vector<std::string> idsIn(const Json& list) {
  std::vector<std::string> ids;
  for (const Json& item : list) ids.push_back(item["id"].get<std::string>());
  return ids;
}
}  // namespace

TEST(LutronSettings, TheFixtureRoundTripsKeyForKey) {
  const Json map = fixture("lutron.json");
  const LutronSettings s = LutronSettings::fromJson(map);
  // Comparing the dumped texts checks more than the values: the keys are kept in the order they
  // were added, so a key written in another place, or a number written in another form, fails too.
  EXPECT_EQ(s.toJson().dump(), map.dump());
  EXPECT_EQ(s.password(), " integration ");  // as typed
  EXPECT_EQ(s.devices()[1].buttons()[0].name(), "Welcome");
  // Integration ID 0 is a real id. A missing one is an empty optional, as the next line shows, so
  // code must ask has_value() and must not take 0 for "none".
  EXPECT_EQ(s.devices()[3].integrationId(), 0);
  EXPECT_FALSE(s.devices()[2].integrationId().has_value());
  EXPECT_EQ(s.knxOutputs()[0].groups().address("dim"), "1/0/3");
}

// The whole text is compared, so this also fixes the order of the keys and the rule that empty
// texts and lists are written and not left out.
TEST(LutronSettings, DefaultsOfAnEmptyBlock) {
  EXPECT_EQ(
      LutronSettings::fromJson(Json::object()).toJson().dump(),
      R"({"enabled":false,"label":"Lutron","system":"qs","host":"","port":23,"username":"","password":"",)"
      R"("devices":[],"knxOutputs":[],"knxKeys":[]})");
}

TEST(LutronSettings, TheReadersCutParseAndClamp) {
  struct Case {
    Json stored;
    int port;
  };
  // Text is trimmed and parsed, a fraction is cut, and what cannot be read gives the default 23. A
  // readable number outside 1 to 65535 moves to the nearer bound, so "0" gives 1 and 70000 gives
  // 65535. The twenty digits as text are too long to parse and give 23, while the number 1e20 is
  // clamped to 65535.
  const Case ports[] = {
      {"0", 1},     {70000, 65535}, {"abc", 23}, {23.9, 23},    {" 2323 ", 2323},
      {"23.9", 23}, {-5, 1},        {true, 23},  {nullptr, 23}, {"99999999999999999999", 23},
      {1e20, 65535}};
  for (const Case& c : ports) {
    EXPECT_EQ(LutronSettings::fromJson(Json{{"port", c.stored}}).port(), c.port) << c.stored;
  }
  struct IdCase {
    Json stored;
    std::optional<std::int64_t> integrationId;
  };
  // An Integration ID has no default and no lower clamp: -5 becomes "no id", where the port reader
  // would turn it into 1. Zero is kept, 7.8 is cut to 7 and " 9 " is trimmed to 9.
  const IdCase ids[] = {{-5, std::nullopt},
                        {"abc", std::nullopt},
                        {nullptr, std::nullopt},
                        {"12", 12},
                        {0, 0},
                        {7.8, 7},
                        {" 9 ", 9},
                        {false, std::nullopt},
                        {"-1", std::nullopt},
                        {"99999999999999999999", std::nullopt}};
  for (const IdCase& c : ids) {
    EXPECT_EQ(LutronDevice::fromJson(Json{{"integrationId", c.stored}}).integrationId(), c.integrationId)
        << c.stored;
  }
  struct KeyCase {
    const char* json;
    int scene;
    const char* function;
    const char* led;
    int component;
  };
  // The scene is held within 1 to 64, so 0 gives 1 and 65 gives 64, and the unreadable "x" gives
  // 1. An unknown function or led is replaced by its default and not kept. A missing component
  // reads as 0, the value that keeps a key out of the deploy block.
  const KeyCase keys[] = {
      {R"({"scene":0})", 1, "switch-toggle", "follow", 0},
      {R"({"scene":65,"function":"toggle","led":"blink"})", 64, "switch-toggle", "follow", 0},
      {R"({"scene":"x","function":"scene-save","led":"off","component":"4"})", 1, "scene-save", "off", 4},
      {R"({"scene":"12","component":2.7})", 12, "switch-toggle", "follow", 2},
  };
  for (const KeyCase& c : keys) {
    const LutronKnxKey key = LutronKnxKey::fromJson(Json::parse(c.json));
    EXPECT_EQ(key.scene(), c.scene) << c.json;
    EXPECT_EQ(key.function(), c.function) << c.json;
    EXPECT_EQ(key.led(), c.led) << c.json;
    EXPECT_EQ(key.component(), c.component) << c.json;
  }
  EXPECT_EQ(LutronSettings::fromJson(Json::parse(R"({"system":"ra3","host":" 10.0.0.5 "})")).system(), "qs");
  // The host loses its outer blanks, unlike the password, whose blanks belong to it.
  EXPECT_EQ(LutronSettings::fromJson(Json::parse(R"({"host":" 10.0.0.5 "})")).host(), "10.0.0.5");
}

TEST(LutronSettings, DevicesTakeTheirNameKeyAndKindDefaults) {
  struct Case {
    const char* json;
    const char* name;
    const char* key;
    const char* kind;
    bool enabled;
  };
  // A blank name counts as missing and a stored key is trimmed. Without a stored key one is made
  // from the name, so "Living Room" gives living_room. An unknown kind becomes "output", and the
  // text "no" is not a boolean, so that device stays enabled.
  const Case cases[] = {
      {R"({"name":"Living Room"})", "Living Room", "living_room", "output", true},
      {R"({})", "Lutron device", "lutron_device", "output", true},  // keyed by the name it is saved with
      {R"({"name":" ","key":" k ","kind":"shadegroup","enabled":"no"})", "Lutron device", "k", "shadegroup",
       true},
      {R"({"name":"A","kind":"dimmer","enabled":false})", "A", "a", "output", false},
  };
  for (const Case& c : cases) {
    const LutronDevice d = LutronDevice::fromJson(Json::parse(c.json));
    EXPECT_EQ(d.name(), c.name) << c.json;
    EXPECT_EQ(d.key(), c.key) << c.json;
    EXPECT_EQ(d.kind(), c.kind) << c.json;
    EXPECT_EQ(d.enabled(), c.enabled) << c.json;
  }
  // Inside the groups a value of the wrong kind reads as an empty address, so neither the number 4
  // nor null fails the read. A list in place of the whole groups object does, as the next test
  // shows.
  const LutronKnxOutput output =
      LutronKnxOutput::fromJson(Json::parse(R"({"groups":{"switch":" 1/2/3 ","dim":4,"value":null}})"));
  EXPECT_EQ(output.toJson()["groups"].dump(), R"({"switch":"1/2/3","dim":"","value":""})");
  // Each call returns a changed copy, which is why the calls can be chained. The blank address
  // clears "switch" but leaves its key in place, while "feedback" appears only now that it is set.
  EXPECT_EQ(output.withGroup("feedback", " 1/2/4 ").withGroup("switch", " ").groups().toJson().dump(),
            R"({"switch":"","dim":"","value":"","feedback":"1/2/4"})");
  // The first output is untouched by the calls above, and a group it does not hold reads as an
  // empty address.
  EXPECT_EQ(output.groups().address("feedback"), "");
}

// These values are read strictly, unlike the port and the ids: a number as the label is an error
// and does not fall back to the default. The last two texts show that an error inside one device
// or output ends the read of the whole record.
TEST(LutronSettings, AWrongKindFailsForTheStoredTextsAndTheLists) {
  const char* failing[] = {
      R"({"label":1})",
      R"({"username":true})",
      R"({"password":123})",
      R"({"devices":{}})",
      R"({"knxKeys":"k"})",
      R"({"devices":[{"buttons":{}}]})",
      R"({"knxOutputs":[{"groups":[]}]})",
  };
  for (const char* text : failing)
    EXPECT_THROW(LutronSettings::fromJson(Json::parse(text)), JsonTypeError) << text;
}

TEST(LutronSettings, TheDeployBlockCarriesOnlyWhatTheGatewayCanReach) {
  const Json deploy = stored().toDeployJson();
  std::vector<std::string> keys;
  for (const auto& entry : deploy.items()) keys.push_back(entry.key());
  // The keys "enabled" and "label" stay behind in the saved record. Comparing a list also fixes
  // the order of the keys that are sent.
  EXPECT_EQ(keys, (std::vector<std::string>{"system", "host", "port", "username", "password", "devices",
                                            "knxOutputs", "knxKeys"}));
  EXPECT_EQ(deploy["password"], " integration ");
  // lutron-3 has no Integration ID and lutron-4 is disabled: their links go too; a key on component 0
  // is left out even though its keypad is deployed.
  EXPECT_EQ(idsIn(deploy["devices"]), (std::vector<std::string>{"lutron-1", "lutron-2"}));
  EXPECT_EQ(idsIn(deploy["knxOutputs"]), (std::vector<std::string>{"knx-output-1"}));
  EXPECT_EQ(idsIn(deploy["knxKeys"]), (std::vector<std::string>{"knx-key-3"}));
  // A deployed device has the same text as a saved one, so a key added to the device's toJson
  // reaches the gateway as well.
  EXPECT_EQ(deploy["devices"][0].dump(), stored().devices()[0].toJson().dump());
}

TEST(LutronSettings, NewIdsKeysAndLinkIds) {
  const LutronSettings two = LutronSettings::fromJson(
      Json::parse(R"({"devices":[{"id":"lutron-1","key":"a"},{"id":"lutron-3","key":"lutron_4"}]})"));
  // With lutron-1 and lutron-3 stored the new id is lutron-4: the gap at 2 is not filled.
  EXPECT_EQ(two.newIdAndKey("Hall"), (std::pair<std::string, std::string>{"lutron-4", "hall"}));
  // "?" leaves no character for a key, so the key follows the new id as lutron_4. The second
  // device already holds that key, so it gets the ending _2.
  EXPECT_EQ(two.newIdAndKey("?"), (std::pair<std::string, std::string>{"lutron-4", "lutron_4_2"}));
  EXPECT_EQ(LutronSettings().newIdAndKey("Lutron 1"),
            (std::pair<std::string, std::string>{"lutron-1", "lutron_1"}));

  EXPECT_EQ(LutronSettings().newLinkId("knx-output"), "knx-output-1");
  const LutronSettings oneOutput =
      LutronSettings::fromJson(Json::parse(R"({"knxOutputs":[{"id":"knx-output-1"}]})"));
  // Outputs and keys are counted together, so with one output stored the first key is already
  // number 2.
  EXPECT_EQ(oneOutput.newLinkId("knx-key"), "knx-key-2");
  EXPECT_EQ(stored().newLinkId("knx-key"), "knx-key-5");  // 4 links; knx-key-3 and -4 taken
  EXPECT_EQ(stored().deviceById("lutron-2")->name(), "Hall keypad");
  // An unknown id gives a null pointer, which a caller has to check before using the device.
  EXPECT_EQ(stored().deviceById("lutron-9"), nullptr);
}

TEST(LutronSettings, FamiliesDecideWhetherAnIntegrationIdIsTaken) {
  const LutronSettings s = stored();
  struct Case {
    const char* kind;
    std::int64_t id;
    bool taken;
  };
  // Outputs and shades share one family, so 7 is taken for both but still free for a keypad or a
  // shade group. In the same way 12 is taken for keypads only. ID 0 counts like any other number,
  // and 99 is used by no device.
  const Case cases[] = {{"shade", 7, true},       {"output", 7, true},   {"keypad", 7, false},
                        {"keypad", 12, true},     {"output", 12, false}, {"area", 0, true},
                        {"shadegroup", 7, false}, {"output", 99, false}};
  for (const Case& c : cases) EXPECT_EQ(s.hasIntegrationId(c.kind, c.id), c.taken) << c.kind << " " << c.id;
}

TEST(LutronSettings, PickableInputsOfTheEnabledDevices) {
  const LutronSettings s = stored();
  const std::vector<NetworkInput> inputs = lutronAsPickerInputs(s);
  std::vector<std::string> rows;
  for (const NetworkInput& input : inputs)
    rows.push_back(input.id() + "|" + input.name() + "|" + input.valueId());
  // The input id is built on the device's id and the value id on its key. Blind is listed although
  // it has no Integration ID, because being enabled is enough here. The unnamed button 3 is shown
  // by its number.
  EXPECT_EQ(rows,
            (std::vector<std::string>{
                "lutron-lutron-1-level|Lutron - Dining lights (level %)|lutron:dining_lights.level",
                "lutron-lutron-1-on|Lutron - Dining lights (on / off)|lutron:dining_lights.on",
                "lutron-lutron-2-lastButton|Lutron - Hall keypad (last button)|lutron:hall_keypad.lastButton",
                "lutron-lutron-2-button1|Lutron - Hall keypad (Welcome pressed)|lutron:hall_keypad.button1",
                "lutron-lutron-2-button3|Lutron - Hall keypad (button 3 pressed)|lutron:hall_keypad.button3",
                "lutron-lutron-3-level|Lutron - Blind (position % (100 open))|lutron:blind.level",
                "lutron-lutron-3-closed|Lutron - Blind (closed % (0 open))|lutron:blind.closed",
                "lutron-lutron-3-on|Lutron - Blind (open / closed)|lutron:blind.on",
            }));
  // Neither device has an Integration ID. The shade group offers the three values of a shade and a
  // preset, and the area offers its scene and occupancy.
  const LutronSettings group = LutronSettings::fromJson(Json::parse(
      R"({"devices":[{"id":"g","name":"G","key":"g","kind":"shadegroup"},{"id":"a","key":"a","kind":"area"}]})"));
  std::vector<std::string> valueIds;
  for (const NetworkInput& input : lutronAsPickerInputs(group)) valueIds.push_back(input.valueId());
  EXPECT_EQ(valueIds, (std::vector<std::string>{"lutron:g.level", "lutron:g.closed", "lutron:g.on",
                                                "lutron:g.preset", "lutron:a.scene", "lutron:a.occupied"}));
}

TEST(LutronSettings, CommandOptionsOfferTheFittingReachableDevices) {
  const LutronSettings s = stored();
  // Blind can be picked as an input but is missing here, since a command needs an Integration ID
  // to go to.
  EXPECT_EQ(lutronDeviceOptions("lutron-set-level", s),
            (OptionList{{"", "Choose a Lutron device"}, {"lutron-1", "Dining lights"}}));
  EXPECT_EQ(lutronDeviceOptions("lutron-press-button", s),
            (OptionList{{"", "Choose a Lutron device"}, {"lutron-2", "Hall keypad"}}));
  // With no fitting device the prompt is still there as the single entry, under an empty id.
  EXPECT_EQ(lutronDeviceOptions("lutron-recall-scene", s), (OptionList{{"", "Choose a Lutron device"}}));
  // The button's number is the stored choice and the name is only shown. An unnamed button keeps
  // the separator, hence "3 - ".
  EXPECT_EQ(lutronButtonOptions(s, "lutron-2"),
            (OptionList{{"", "Choose a button"}, {"1", "1 - Welcome"}, {"3", "3 - "}}));
  EXPECT_EQ(lutronButtonOptions(s, "nobody"), (OptionList{{"", "Choose a button"}}));
}

TEST(LutronSettings, AStoredPasswordNeverEntersAnErrorText) {
  for (const char* text :
       {R"({"password":987654})", R"({"password":["hunter2"]})", R"({"password":{"s":"hunter2"}})"}) {
    // EXPECT_THROW would not do here, because the text of the error has to be looked at.
    try {
      LutronSettings::fromJson(Json::parse(text));
      // Reached only when the wrong kind was accepted. FAIL returns from the test, so the texts
      // after this one are then not tried.
      FAIL() << text;
    } catch (const JsonTypeError& error) {
      const std::string message = error.what();
      EXPECT_EQ(message.find("987654"), std::string::npos) << message;
      EXPECT_EQ(message.find("hunter2"), std::string::npos) << message;
      // The message still has to name the key, or nobody could tell which field is wrong.
      EXPECT_NE(message.find("\"password\""), std::string::npos) << message;
    }
  }
}

}  // namespace lutron_settings_test
