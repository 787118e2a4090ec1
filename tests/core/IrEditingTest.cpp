// The edits of the IR dialog on its working copy and the texts it builds: adding and removing
// blasters, devices and buttons (with the checks of a new button in their order), typed names and
// ports, the gateway's host, the setup values per model and broker, and the Test and Restore messages.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "models/IrEditing.h"

namespace ir_editing_test {

using namespace orbisane;
namespace edit = orbisane::ir_editing;

namespace {

// One blaster of the driver ("" for none) and one device on it whose buttons use the slots, the first
// `learned` of them learned.
IrSettings onBlaster(const char* driver, int slots, int learned, const char* deviceBlaster = "ir-1") {
  // Slots are handed out from 1 without gaps, so the next free one is `slots` plus one. Buttons
  // above `learned` have an empty code: they use up a slot but do not count as learned.
  Json buttons = Json::array();
  for (int slot = 1; slot <= slots; ++slot)
    buttons.push_back(
        Json{{"id", "b" + std::to_string(slot)}, {"slot", slot}, {"irData", slot <= learned ? "c" : ""}});
  // With an empty driver the blaster list is empty while the device still names its blaster, which
  // is the state of a device whose blaster is gone.
  Json map = Json::object();
  map["blasters"] =
      std::string(driver).empty() ? Json::array() : Json::array({Json{{"id", "ir-1"}, {"driver", driver}}});
  // The ids and the name "TV" are fixed because the tests look the device up by id and expect the
  // name in the error text.
  map["devices"] = Json::array(
      {Json{{"id", "irdev-1"}, {"name", "TV"}, {"blasterId", deviceBlaster}, {"buttons", buttons}}});
  return IrSettings::fromJson(map);
}

}  // namespace

TEST(IrEditing, AddButtonChecksTheBlasterTheFreeSlotAndTheLearnedLimitInOrder) {
  struct Case {
    const char* why;
    IrSettings settings;
    std::string error;  // empty: added
    // Compared only for an added button; rows that expect an error leave it at 0.
    int slot = 0;
  };
  // Three checks run in this order: a chosen blaster, a free slot, the limit of learned codes. The
  // slots end at 192 for a KinCony, 248 for a GSCU1B and 999 for an iTach. The GSCU1B has a lower
  // limit of 128 learned codes, so 128 learned buttons are refused with slots still free, while
  // 200 buttons with 127 learned get slot 201. An id that matches no blaster is not an error here
  // and follows the KinCony numbers.
  const std::vector<Case> cases = {
      {"no blaster chosen", onBlaster("kc868-agv3", 0, 0, ""), "Choose the blaster of TV first."},
      {"a free slot", onBlaster("kc868-agv3", 3, 0), "", 4},
      {"every KinCony slot used: the slot message first", onBlaster("kc868-agv3", 192, 192),
       "The blaster has no free memory slot left."},
      {"191 of 192 learned", onBlaster("kc868-agv3", 191, 191), "", 192},
      {"a GSCU1B with 128 learned codes", onBlaster("gscu1b", 128, 128),
       "A blaster of this model holds at most 128 learned codes."},
      {"a GSCU1B with 127 learned codes", onBlaster("gscu1b", 200, 127), "", 201},
      {"every GSCU1B slot used", onBlaster("gscu1b", 248, 0), "The blaster has no free memory slot left."},
      {"an iTach with 999 learned codes", onBlaster("itach", 999, 999),
       "The blaster has no free memory slot left."},
      {"an iTach with 998 learned codes", onBlaster("itach", 998, 998), "", 999},
      {"a removed blaster counts as a KinCony", onBlaster("", 10, 10, "ir-9"), "", 11},
      {"a removed blaster at the KinCony limit", onBlaster("", 192, 0, "ir-9"),
       "The blaster has no free memory slot left."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    const edit::AddedButton added = edit::addButton(c.settings, "irdev-1", "power");
    EXPECT_EQ(added.error, c.error);
    // The result holds either new settings or an error text, so settings must be present exactly
    // when the error is empty.
    EXPECT_EQ(added.settings.has_value(), c.error.empty());
    if (!added.settings) continue;
    // A new button goes to the end of the list. It takes its name from the function and has an
    // empty code until one is learned.
    const IrButton& button = added.settings->devices()[0].buttons().back();
    EXPECT_EQ(button.slot(), c.slot);
    EXPECT_EQ(button.function(), "power");
    EXPECT_EQ(button.name(), "Power (toggle)");
    EXPECT_EQ(button.irData(), "");
  }
}

TEST(IrEditing, ButtonsTakeTheFreedSlotAndCustomButtonsAreNumbered) {
  IrSettings settings = onBlaster("kc868-agv3", 0, 0);
  // An edit returns new settings and leaves its argument as it was, so the result has to be
  // assigned back before the next button is added; otherwise the three would not build on each
  // other.
  for (const char* function : {"custom", "custom", "volume-up"})
    settings = *edit::addButton(settings, "irdev-1", function).settings;
  const std::vector<IrButton>& buttons = settings.devices()[0].buttons();
  ASSERT_EQ(buttons.size(), 3u);
  EXPECT_EQ(buttons[0].name(), "Button 1");
  EXPECT_EQ(buttons[1].name(), "Button 2");
  EXPECT_EQ(buttons[2].name(), "Volume up");
  EXPECT_EQ(buttons[1].id(), "irdev-1-b2");
  // The id is read before the assignment replaces the settings that `buttons` was taken from.
  // After this line the buttons are fetched from `settings` again.
  settings = edit::removeButton(settings, "irdev-1", buttons[1].id());
  settings = *edit::addButton(settings, "irdev-1", "custom").settings;
  // Slots 1 and 3 are in use, so the freed slot 2 is taken again. The name does not follow the
  // slot: two buttons remain, so the new one is "Button 3", although only one of the two is a
  // custom button.
  EXPECT_EQ(settings.devices()[0].buttons().back().slot(), 2);
  EXPECT_EQ(settings.devices()[0].buttons().back().name(), "Button 3");
}

TEST(IrEditing, BlastersAndDevicesAreAddedWithTheirDefaultsAndRemovedCleanly) {
  IrSettings settings;
  // Added before there is a blaster, so the device starts without one; the device added later gets
  // the first blaster, ir-1, although two exist by then.
  settings = edit::addDevice(settings);
  EXPECT_EQ(settings.devices()[0].blasterId(), "");
  settings = edit::addBlaster(edit::addBlaster(settings));
  const IrBlaster& first = settings.blasters()[0];
  // The key is made without the number in the name: the first blaster gets "ir_blaster", and the
  // suffix _2 appears only when that key is taken.
  EXPECT_EQ(first.toJson().dump(),
            R"({"id":"ir-1","name":"IR blaster 1","key":"ir_blaster","driver":"kc868-agv3","host":"",)"
            R"("port":4196,"mac":"","enabled":true})");
  EXPECT_EQ(settings.blasters()[1].key(), "ir_blaster_2");
  settings = edit::addDevice(settings);
  const IrDevice& second = settings.devices()[1];
  // The key starts from "tv" and not from the name "IR device 2"; its suffix avoids the key of the
  // first device.
  EXPECT_EQ(second.toJson().dump(),
            R"({"id":"irdev-2","name":"IR device 2","key":"tv_2","blasterId":"ir-1","channel":1,)"
            R"("enabled":true,"buttons":[]})");
  settings = *edit::addButton(settings, "irdev-2", "mute").settings;
  // with() returns a changed copy, so a code deep in the record is set from the inside out:
  // button, button list, device, device list, settings. The channel is moved off its default 1 so
  // that a reset during the removal below would show.
  settings = settings.with(&IrSettings::devices, [&] {
    std::vector<IrDevice> devices = settings.devices();
    std::vector<IrButton> buttons = devices[1].buttons();
    buttons[0] = buttons[0].with(&IrButton::irData, "code");
    devices[1] = devices[1].with(&IrDevice::buttons, buttons).with(&IrDevice::channel, 3);
    return devices;
  }());
  // Removing a blaster empties the link of its devices but must keep their channel, learned codes
  // and key; otherwise choosing another blaster would mean learning the buttons again.
  settings = edit::removeBlaster(settings, "ir-1");
  ASSERT_EQ(settings.blasters().size(), 1u);
  const IrDevice& kept = settings.devices()[1];
  EXPECT_EQ(kept.blasterId(), "");
  EXPECT_EQ(kept.channel(), 3);
  EXPECT_EQ(kept.buttons()[0].irData(), "code");
  EXPECT_EQ(kept.key(), "tv_2");
  // The remaining device keeps its id irdev-2 although it moves to the first place.
  settings = edit::removeDevice(settings, "irdev-1");
  ASSERT_EQ(settings.devices().size(), 1u);
  EXPECT_EQ(settings.devices()[0].id(), "irdev-2");
}

TEST(IrEditing, TypedNamesAndPorts) {
  // Outer spaces are cut first, so a name of spaces counts as empty and the old name stays.
  EXPECT_EQ(edit::typedName("  Lounge  ", "Old"), "Lounge");
  EXPECT_EQ(edit::typedName("   ", "Old"), "Old");
  EXPECT_EQ(edit::typedName("", "Old"), "Old");
  struct Case {
    const char* typed;
    int fallback;
    int port;
  };
  // A whole number outside the range is moved to the nearest end, 0 and -3 to 1 and 70000 to
  // 65535. Text that is no whole number, such as "12.5", gives the fallback, and so does a run of
  // digits too long to read as a number: it is not cut to 65535.
  const std::vector<Case> cases = {
      {"5000", 4196, 5000},   {" 5000 ", 4196, 5000},
      {"abc", 4196, 4196},    {"abc", 4998, 4998},
      {"", 1883, 1883},       {"12.5", 1883, 1883},
      {"0", 4196, 1},         {"-3", 4196, 1},
      {"70000", 4196, 65535}, {"99999999999999999999", 4196, 4196},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(edit::typedPort(c.typed, c.fallback), c.port);
  }
}

TEST(IrEditing, TheGatewayHostIsTheAddressBeforeItsLastColon) {
  struct Case {
    const char* address;
    const char* host;
  };
  // The cut is made at the last colon, so "a:b:c" gives "a:b", after outer spaces are removed. A
  // text without a colon is returned whole, and so is ":3127", which has nothing in front of the
  // colon.
  const std::vector<Case> cases = {
      {"192.168.1.15:3127", "192.168.1.15"},
      {"  192.168.1.15:3127  ", "192.168.1.15"},
      {"gateway.local", "gateway.local"},
      {"[fd00::5]:3127", "[fd00::5]:3127"},
      {"fd00::5", "fd00:"},
      {":3127", ":3127"},
      {"", ""},
      {"a:b:c", "a:b"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address);
    EXPECT_EQ(edit::gatewayHost(c.address), c.host);
  }
}

TEST(IrEditing, TheSetupValuesFollowTheModelAndTheBroker) {
  const auto blaster = [](const char* json) { return IrBlaster::fromJson(Json::parse(json)); };
  // A default broker stands for the gateway's own one: the server line then shows the host passed
  // to setupValues, with port 1883.
  const IrBroker own;
  const IrBroker external =
      IrBroker::fromJson(Json::parse(R"({"mode":"external","host":"10.0.0.5","port":1884,"password":"pw"})"));
  struct Case {
    const char* why;
    IrBlaster blaster;
    IrBroker broker;
    std::vector<std::string> lines;
  };
  // The driver picks the form. KinCony and iTach show address and TCP port and ignore the broker,
  // as the iTach row with an external broker shows. A GSCU1B shows the broker's server and port,
  // and its MAC serves as client id and as part of both topics. A missing address or MAC is
  // replaced by a hint in brackets. For the broker with a password the last line refers to its
  // login without printing it.
  const std::vector<Case> cases = {
      {"a KinCony without address",
       blaster(R"({"driver":"kc868-agv3"})"),
       own,
       {"Model: KinCony KC868-AGv3 with KCS v3 firmware", "Address: (its fixed IP address)",
        "TCP port: 4196"}},
      {"an iTach",
       blaster(R"({"driver":"itach","host":"10.0.0.9","port":5000})"),
       external,
       {"Model: Global Caché iTach WF2IR / IP2IR", "Address: 10.0.0.9", "TCP port: 5000"}},
      {"a GSCU1B on the gateway's broker",
       blaster(R"({"driver":"gscu1b","mac":"10b41d1a2f40"})"),
       own,
       {"Server: 192.168.1.15", "Port: 1883", "Client ID: 10b41d1a2f40",
        "Subscribe topic: orbisane/ir/10b41d1a2f40/cmd", "Publish topic: orbisane/ir/10b41d1a2f40/evt"}},
      {"a GSCU1B without MAC on an external broker",
       blaster(R"({"driver":"gscu1b"})"),
       external,
       {"Server: 10.0.0.5", "Port: 1884", "Client ID: (its MAC address)",
        "Subscribe topic: orbisane/ir/<MAC>/cmd", "Publish topic: orbisane/ir/<MAC>/evt",
        "User name and password: the ones of the broker"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(edit::setupValues(c.blaster, c.broker, "192.168.1.15"), c.lines);
  }
  // rfind with position 0 can match only at the start, so this checks how the text begins without
  // fixing the rest of its wording.
  EXPECT_EQ(edit::setupInstructions("itach").rfind("Power the iTach", 0), 0u);
  EXPECT_EQ(edit::setupInstructions("kc868-agv3").rfind("Power the board", 0), 0u);
  EXPECT_EQ(edit::setupInstructions("gscu1b").rfind("Power the blaster", 0), 0u);
}

TEST(IrEditing, TestAndRestoreMessagesAreBuiltFromTheirPieces) {
  const auto blaster = [](const char* json) { return IrBlaster::fromJson(Json::parse(json)); };
  // What is required depends on the driver: an address for the iTach and the KinCony, a complete
  // MAC for the GSCU1B. The MAC in the second check has 11 characters, one too few.
  EXPECT_EQ(edit::testRefusal(blaster(R"({"driver":"itach"})"))->text,
            "Type the address of the blaster first.");
  EXPECT_EQ(
      edit::testRefusal(blaster(R"({"driver":"gscu1b","mac":"10b41d1a2f4"})"))->text,
      "Type the MAC address of the blaster first (12 characters, on its label and its configuration page).");
  // An empty result means that the test may run. The MAC is accepted with colons and capitals,
  // since it still has twelve hex digits.
  EXPECT_FALSE(edit::testRefusal(blaster(R"({"driver":"gscu1b","mac":"10:B4:1D:1A:2F:40"})")));
  EXPECT_FALSE(edit::testRefusal(blaster(R"({"driver":"kc868-agv3","host":"10.0.0.9"})")));
  struct Case {
    IrBlasterInfo info;
    std::string text;
  };
  // The fields are address, firmware, signal in dBm and the word for its quality. Without a dBm
  // value only the brackets are dropped; without a firmware text the answer shrinks to the
  // address, even though the signal is known.
  const std::vector<Case> tests = {
      {{"10.0.0.9", "2.1", -61, "good"},
       "Bed answered: address 10.0.0.9, firmware 2.1, WiFi signal good (-61 dBm)."},
      {{"10.0.0.9", "2.1", std::nullopt, "good"},
       "Bed answered: address 10.0.0.9, firmware 2.1, WiFi signal good."},
      {{"10.0.0.9", "", -61, "good"}, "Bed answered at 10.0.0.9."},
  };
  for (const Case& c : tests) EXPECT_EQ(edit::testAnswer("Bed", c.info), (edit::Message{c.text, false}));
  // The three pieces are the codes checked, the codes written and the names of those that failed.
  // The flag of the message turns true once something failed.
  EXPECT_EQ(edit::restoreAnswer({12, 12, {}}), (edit::Message{"12 codes checked, 12 written.", false}));
  // Twelve checked and nine written leave three failures; the message gives that count but names
  // only the first of them.
  EXPECT_EQ(edit::restoreAnswer({12, 9, {"TV Power", "Amp Mute", "7"}}),
            (edit::Message{"12 codes checked, 9 written, 3 failed: TV Power", true}));
}

}  // namespace ir_editing_test
