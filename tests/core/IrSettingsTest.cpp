// The IR Control record: readers with driver inference and clamps, writers with the MQTT topics,
// the deploy and request forms, ids, keys, memory slots, pickable inputs and command options.
#include <gtest/gtest.h>

#include "core/FixtureJson.h"
#include "data/IrCatalogue.h"
#include "models/IrSettings.h"
#include "utils/JsonRead.h"

namespace ir_settings_test {

using namespace orbisane;

namespace {
Json fixture(const char* name) { return orbisane::testing::fixtureJson(name); }

// Each call reads and parses the fixture again, so a test may change its result without affecting
// another test.
IrSettings stored() { return IrSettings::fromJson(fixture("ir.json")); }

// Ids come out in list order, so comparisons check order as well as content. Every item must carry
// an "id" text: reading a missing key from a const Json is undefined, and a value of another kind
// throws.
std::vector<std::string> idsIn(const Json& list) {
  std::vector<std::string> ids;
  for (const Json& item : list) ids.push_back(item["id"].get<std::string>());
  return ids;
}

// A settings record with one blaster of the driver and one device on it using the slots.
IrSettings withSlots(const char* driver, const std::vector<int>& slots) {
  Json buttons = Json::array();
  for (int slot : slots) buttons.push_back(Json{{"slot", slot}});
  Json map = Json::object();
  // The device below names this same "ir-1", and that link is what ties its slots to the driver
  // under test. A caller asking about another blaster id gets a blaster with no slots used.
  map["blasters"] = Json::array({Json{{"id", "ir-1"}, {"driver", driver}}});
  map["devices"] = Json::array({Json{{"id", "irdev-1"}, {"blasterId", "ir-1"}, {"buttons", buttons}}});
  return IrSettings::fromJson(map);
}
}  // namespace

TEST(IrSettings, TheFixtureRoundTripsWithTheTopicsInTheirPlace) {
  const Json map = fixture("ir.json");
  const IrSettings s = IrSettings::fromJson(map);
  // Comparing the dumped texts also checks the member order, which comparing two Json objects
  // would not show as a readable difference.
  EXPECT_EQ(s.toJson().dump(), map.dump());
  // The password keeps its surrounding spaces, unlike names and the broker host, which are trimmed
  // on reading.
  EXPECT_EQ(s.broker().password(), " secret ");
  EXPECT_TRUE(s.usesMqtt());
  EXPECT_EQ(s.blasterById("ir-2")->commandTopic(), "orbisane/ir/a0b1c2d3e4f5/cmd");
}

TEST(IrSettings, DefaultsOfAnEmptyBlock) {
  EXPECT_EQ(IrSettings::fromJson(Json::object()).toJson().dump(),
            R"({"enabled":false,"label":"IR Control","broker":{"mode":"gateway","host":"","port":1883,)"
            R"("username":"","password":""},"blasters":[],"devices":[]})");
  // A broker that is a text instead of an object gives the default broker. Only wrong kinds inside
  // a broker object, such as a numeric username, make the read fail.
  EXPECT_EQ(IrSettings::fromJson(Json::parse(R"({"broker":"external"})")).broker(), IrBroker());
  EXPECT_FALSE(IrSettings::fromJson(Json::parse(R"({"enabled":"true"})")).enabled());
}

// A known driver is kept. Otherwise a MAC text that is not blank, with no host, means gscu1b, and
// everything else becomes kc868-agv3. A port that is missing or unreadable takes the driver's
// default, while a readable one loses its fraction and is clamped to 1..65535: 70000 gives 65535,
// the text "0" gives 1, and 4000.7 gives 4000.
TEST(IrSettings, BlastersInferTheirDriverAndPortAndCleanTheMac) {
  struct Case {
    const char* json;
    const char* driver;
    int port;
    const char* mac;
  };
  const Case cases[] = {
      {R"({"mac":"A0:B1:C2:D3:E4:F5"})", "gscu1b", 4196, "a0b1c2d3e4f5"},
      {R"({"mac":"A0:B1:C2:D3:E4:F5","host":"10.0.0.9"})", "kc868-agv3", 4196, "a0b1c2d3e4f5"},
      {R"({"driver":"itach"})", "itach", 4998, ""},
      {R"({"driver":"itach","port":70000})", "itach", 65535, ""},
      {R"({"driver":"itach","port":"0"})", "itach", 1, ""},
      {R"({"driver":"itach","port":"abc"})", "itach", 4998, ""},
      {R"({"driver":"other","port":4000.7})", "kc868-agv3", 4000, ""},
      {R"({"driver":"gscu1b","mac":"zz"})", "gscu1b", 4196, ""},
      // The guess looks at the MAC text as stored, before it is cleaned.
      {R"({"mac":"zz:zz"})", "gscu1b", 4196, ""},
      {R"({"mac":"  ","driver":"none"})", "kc868-agv3", 4196, ""},
      {R"({"mac":"-","host":"10.0.0.9"})", "kc868-agv3", 4196, ""},
  };
  for (const Case& c : cases) {
    const IrBlaster b = IrBlaster::fromJson(Json::parse(c.json));
    EXPECT_EQ(b.driver(), c.driver) << c.json;
    EXPECT_EQ(b.port(), c.port) << c.json;
    EXPECT_EQ(b.mac(), c.mac) << c.json;
  }
  const IrBlaster named = IrBlaster::fromJson(Json::parse(R"({"name":" Den blaster ","enabled":null})"));
  EXPECT_EQ(named.name(), "Den blaster");
  EXPECT_EQ(named.key(), "den_blaster");
  // A null flag counts as missing, and a blaster is enabled unless told otherwise, whereas the
  // whole settings block is disabled by default.
  EXPECT_TRUE(named.enabled());
  EXPECT_EQ(IrBlaster::fromJson(Json::object()).name(), "IR blaster");
  EXPECT_EQ(IrBlaster::fromJson(Json::object()).key(), "ir_blaster");  // keyed by the name it is saved with
  // Cleaning lower-cases the hex digits and drops every other character here, including the two
  // z's. It does not enforce a length, so eight digits pass through; the deploy test covers a MAC
  // that is too short.
  EXPECT_EQ(irCleanMac("AA-BB-cc:dd-zz"), "aabbccdd");
}

TEST(IrSettings, DevicesAndButtonsClampAndFallBack) {
  // Four entries go in and three buttons come out: the bare 3 is no object and is dropped, while
  // faulty members inside an object are repaired one by one.
  const IrDevice d = IrDevice::fromJson(Json::parse(
      R"({"channel":5,"buttons":[{"slot":0},{"slot":1200,"function":"volume up","name":" "},{"slot":"7","function":"mute"},3]})"));
  EXPECT_EQ(d.channel(), 3);
  EXPECT_EQ(d.name(), "IR device");
  EXPECT_EQ(d.key(), "ir_device");
  ASSERT_EQ(d.buttons().size(), 3u);
  EXPECT_EQ(d.buttons()[0].slot(), 1);
  // Reading clamps a slot to 1..999 whatever the driver, so 0 gives 1 and 1200 gives 999. The
  // tighter limit of a driver applies only when a free slot is looked for.
  EXPECT_EQ(d.buttons()[1].slot(), 999);
  // The function must match a catalogue key exactly; "volume up" is not one, so the button falls
  // back to "custom".
  EXPECT_EQ(d.buttons()[1].function(), "custom");
  EXPECT_EQ(d.buttons()[1].name(), "Button");
  EXPECT_EQ(d.buttons()[2].slot(), 7);
  EXPECT_EQ(d.buttons()[2].function(), "mute");
  EXPECT_EQ(IrDevice::fromJson(Json::parse(R"({"channel":0})")).channel(), 1);
  const IrBroker broker =
      IrBroker::fromJson(Json::parse(R"({"mode":"External","port":"99999","host":" b "})"));
  // The mode is matched with its case, so "External" is not recognised and the default mode is
  // used.
  EXPECT_EQ(broker.mode(), "gateway");
  EXPECT_EQ(broker.port(), 65535);
  EXPECT_EQ(broker.host(), "b");
}

// These members are read strictly, at the top level and in nested objects alike. Ports and slots
// are more lenient and accept a number written as a text.
TEST(IrSettings, AWrongKindFailsForTheStoredTextsAndTheLists) {
  const char* failing[] = {
      R"({"label":[]})",    R"({"broker":{"username":1}})", R"({"broker":{"password":false}})",
      R"({"blasters":{}})", R"({"devices":"tv"})",          R"({"devices":[{"buttons":{}}]})",
  };
  for (const char* text : failing)
    EXPECT_THROW(IrSettings::fromJson(Json::parse(text)), JsonTypeError) << text;
}

// The port follows the driver only while it equals the default of the driver being left. From
// kc868-agv3 to itach, 4196 becomes 4998 but a chosen 5000 stays. In the last case 4196 is another
// driver's default, not itach's, so it counts as chosen.
TEST(IrSettings, ADriverSwitchMovesOnlyADefaultPort) {
  struct Case {
    const char* from;
    int port;
    const char* to;
    int expected;
  };
  const Case cases[] = {{"kc868-agv3", 4196, "itach", 4998},
                        {"itach", 4998, "kc868-agv3", 4196},
                        {"kc868-agv3", 5000, "itach", 5000},
                        {"kc868-agv3", 4196, "gscu1b", 4196},
                        {"itach", 4196, "itach", 4196}};
  for (const Case& c : cases) {
    const IrBlaster b = IrBlaster::fromJson(Json{{"driver", c.from}, {"port", c.port}}).withDriver(c.to);
    EXPECT_EQ(b.port(), c.expected) << c.from << " to " << c.to;
    EXPECT_EQ(b.driver(), c.to);
  }
  EXPECT_EQ(IrBlaster().withMac("AA:bb:CC:00:11:22").mac(), "aabbcc001122");
}

TEST(IrSettings, TheDeployBlockAndTheRequestForm) {
  const IrSettings s = stored();
  // The deploy form holds just the three blocks checked below; the enabled flag and the label stay
  // behind. The password is written in it unchanged, spaces included.
  const Json deploy = s.toDeployJson();
  std::vector<std::string> keys;
  for (const auto& entry : deploy.items()) keys.push_back(entry.key());
  EXPECT_EQ(keys, (std::vector<std::string>{"broker", "blasters", "devices"}));
  EXPECT_EQ(deploy["broker"]["password"], " secret ");
  EXPECT_EQ(idsIn(deploy["blasters"]), (std::vector<std::string>{"ir-1", "ir-2"}));  // ir-3 has no host
  EXPECT_EQ(idsIn(deploy["devices"]), (std::vector<std::string>{"irdev-1"}));
  EXPECT_EQ(deploy["devices"][0]["buttons"].size(), 2u);

  // Both blasters are left out, for different reasons: the first has a MAC of 11 hex digits where
  // a full one has 12, and the second has a host but is disabled.
  const IrSettings shortMac = IrSettings::fromJson(Json::parse(
      R"({"blasters":[{"id":"a","driver":"gscu1b","mac":"a0b1c2d3e4f"},{"id":"b","host":"h","enabled":false}]})"));
  EXPECT_TRUE(shortMac.toDeployJson()["blasters"].empty());

  // The two topics, built from the MAC, appear only for the MQTT driver. The host is written even
  // when empty, and ir-1 below shows the same form ending at the MAC.
  EXPECT_EQ(
      s.blasterById("ir-2")->toRequestJson().dump(),
      R"({"id":"ir-2","name":"Bedroom blaster","driver":"gscu1b","host":"","port":4196,"mac":"a0b1c2d3e4f5",)"
      R"("commandTopic":"orbisane/ir/a0b1c2d3e4f5/cmd","eventTopic":"orbisane/ir/a0b1c2d3e4f5/evt"})");
  EXPECT_EQ(
      s.blasterById("ir-1")->toRequestJson().dump(),
      R"({"id":"ir-1","name":"Lounge blaster","driver":"kc868-agv3","host":"192.0.2.40","port":4196,"mac":""})");
}

// The free slot is the lowest number from 1 that no button uses, so {1, 2, 4} gives 3. The search
// ends at the driver's own limit, and a full blaster gives nullopt rather than a number past it.
TEST(IrSettings, FreeSlotsPerBlasterDriver) {
  EXPECT_EQ(withSlots("kc868-agv3", {1, 2, 4}).freeSlot("ir-1"), 3);
  std::vector<int> all(192);
  for (int i = 0; i < 192; ++i) all[i] = i + 1;
  EXPECT_EQ(withSlots("kc868-agv3", all).freeSlot("ir-1"), std::nullopt);
  // The same 192 used slots fill a kc868-agv3 but leave room on the other two drivers.
  EXPECT_EQ(withSlots("itach", all).freeSlot("ir-1"), 193);
  EXPECT_EQ(withSlots("gscu1b", all).freeSlot("ir-1"), 193);
  // Growing the vector keeps slots 1 to 192 and adds 56 zeros, which the loop turns into 193 to
  // 248. That is exactly full for gscu1b, while itach goes on to 249.
  all.resize(248);
  for (int i = 192; i < 248; ++i) all[i] = i + 1;
  EXPECT_EQ(withSlots("gscu1b", all).freeSlot("ir-1"), std::nullopt);
  EXPECT_EQ(withSlots("itach", all).freeSlot("ir-1"), 249);
  EXPECT_EQ(withSlots("kc868-agv3", {1}).freeSlot("ir-9"), 1);  // no device on it: every slot free
  // An unknown driver still gets limits, and here the slot limit and the learned limit differ: 248
  // against 192.
  EXPECT_EQ(irMaxSlot("unknown"), 248);
  EXPECT_EQ(irMaxLearned("gscu1b"), 128);
  EXPECT_EQ(irMaxLearned("unknown"), 192);
  EXPECT_EQ(irDefaultPort("itach"), 4998);
  EXPECT_EQ(irDefaultPort("x"), 4196);
  EXPECT_EQ(stored().learnedCount("ir-1"), 1);
  EXPECT_EQ(stored().learnedCount("ir-2"), 0);
}

// The id and the key are chosen separately. With irdev-1 and irdev-3 taken the next id is irdev-4,
// so the gap at 2 is not reused. A key goes without a number while its plain form is free: "x"
// does not clash, hence "ir_blaster" beside the id "ir-2".
TEST(IrSettings, IdsAndKeys) {
  const IrSettings s = IrSettings::fromJson(Json::parse(
      R"({"devices":[{"id":"irdev-1","key":"tv"},{"id":"irdev-3","key":"tv_2"}],"blasters":[{"id":"ir-1","key":"x"}]})"));
  EXPECT_EQ(s.newDeviceIdAndKey(), (std::pair<std::string, std::string>{"irdev-4", "tv_3"}));
  EXPECT_EQ(s.newBlasterIdAndKey(), (std::pair<std::string, std::string>{"ir-2", "ir_blaster"}));
  EXPECT_EQ(stored().newBlasterIdAndKey(), (std::pair<std::string, std::string>{"ir-4", "ir_blaster_4"}));
  // The device must be copied, because stored() gives a temporary that is gone after this
  // statement and a reference into it would dangle.
  IrDevice device = stored().devices()[0];
  EXPECT_EQ(IrSettings::newButtonId(device), "irdev-1-b3");
  std::vector<IrButton> buttons = device.buttons();
  // After this the ids end in b1 and b3, so counting the buttons and adding one would give b3 a
  // second time; the answer must be b4.
  buttons[1] = buttons[1].with(&IrButton::id, "irdev-1-b3");
  device = device.with(&IrDevice::buttons, buttons);
  EXPECT_EQ(IrSettings::newButtonId(device), "irdev-1-b4");
}

TEST(IrSettings, PickableInputsAndCommandOptions) {
  EXPECT_TRUE(irAsPickerInputs(IrSettings()).empty());
  const std::vector<NetworkInput> inputs = irAsPickerInputs(stored());
  // The count must be asserted, not just expected, because the checks below index up to the tenth
  // entry.
  ASSERT_EQ(inputs.size(), 10u);
  // The input's id is built from the blaster's id, but its valueId from the blaster's key.
  // Changing a key therefore changes which value an input reads while its id stays the same.
  EXPECT_EQ(inputs[0].id(), "ir-ir-1-online");
  EXPECT_EQ(inputs[0].name(), "IR blaster - Lounge blaster (online (1 / 0))");
  EXPECT_EQ(inputs[0].valueId(), "irblaster:ir_blaster.online");
  EXPECT_EQ(inputs[9].valueId(), "irblaster:ir_blaster_2.lastPress");
  EXPECT_EQ(inputs[8].name(), "IR blaster - Bedroom blaster (WiFi signal (dBm))");

  // The first option has an empty id and serves as the prompt. It is present even when nothing can
  // be chosen, as the unknown device irdev-2 shows.
  EXPECT_EQ(irDeviceOptions(stored()), (OptionList{{"", "Choose an IR device"}, {"irdev-1", "Lounge TV"}}));
  EXPECT_EQ(irButtonOptions(stored(), "irdev-1"),
            (OptionList{{"", "Choose a button"}, {"irdev-1-b1", "Power"}, {"irdev-1-b2", "Netflix"}}));
  EXPECT_EQ(irButtonOptions(stored(), "irdev-2"), (OptionList{{"", "Choose a button"}}));
  // A repeated id gives one option, with the later name in the earlier place: "Second" is listed
  // before "Other".
  const IrSettings twice = IrSettings::fromJson(Json::parse(
      R"({"devices":[{"id":"d","name":"First"},{"id":"e","name":"Other"},{"id":"d","name":"Second"}]})"));
  EXPECT_EQ(irDeviceOptions(twice),
            (OptionList{{"", "Choose an IR device"}, {"d", "Second"}, {"e", "Other"}}));
}

TEST(IrSettings, TheCatalogues) {
  EXPECT_EQ(kIrFunctions.size(), 44u);
  EXPECT_EQ(kIrFunctions.front().key, "power");
  EXPECT_EQ(kIrFunctions.back().key, "custom");
  EXPECT_EQ(irFunction("up")->symbol, "\xE2\x96\xB2");
  // Two functions may share a symbol, so a function cannot be looked up from its symbol.
  EXPECT_EQ(irFunction("play")->symbol, irFunction("right")->symbol);
  // An unknown key gives a null pointer, which callers must check before reading a label or
  // symbol.
  EXPECT_EQ(irFunction("nothing"), nullptr);
  EXPECT_EQ(irDriver("gscu1b")->label, "GemeOpen GSCU1B (MQTT)");
}

TEST(IrSettings, TheBrokerPasswordNeverEntersAnErrorText) {
  // The message itself has to be examined, so the error is caught by hand. The password sits
  // inside an array to make it the wrong kind, which is when an error text might quote the value.
  try {
    IrSettings::fromJson(Json::parse(R"({"broker":{"mode":"external","password":["hunter2"]}})"));
    FAIL() << "no error";
  } catch (const JsonTypeError& error) {
    EXPECT_EQ(std::string(error.what()).find("hunter2"), std::string::npos) << error.what();
  }
}

}  // namespace ir_settings_test
