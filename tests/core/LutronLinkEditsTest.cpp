// The edits of the virtual KNX outputs and keys: adding with the next link id over both lists, the
// devices each can link, a device change clearing every address, a keypad change taking its first
// button, and changes and removals by id.
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "models/LutronLinkEdits.h"

namespace lutron_link_edits_test {

using namespace orbisane;
namespace edits = orbisane::lutron_edits;

namespace {

// The buttons are taken by value and moved into the record, so a caller can pass a temporary
// without a further copy.
Json device(const char* id, const char* kind, bool enabled = true, Json buttons = Json::array()) {
  return Json{{"id", id},
              {"name", std::string("Name of ") + id},
              {"kind", kind},
              {"enabled", enabled},
              {"buttons", std::move(buttons)}};
}

// Goes through fromJson, so a test can leave out fields and see how the settings read such a file.
LutronSettings settingsOf(Json devices, Json outputs = Json::array(), Json keys = Json::array()) {
  return LutronSettings::fromJson(Json{
      {"devices", std::move(devices)}, {"knxOutputs", std::move(outputs)}, {"knxKeys", std::move(keys)}});
}

std::vector<std::string> idsOf(const std::vector<LutronDevice>& devices) {
  std::vector<std::string> ids;
  for (const LutronDevice& d : devices) ids.push_back(d.id());
  return ids;
}

}  // namespace

TEST(LutronLinkEdits, OutputsLinkLightsAndShadesAndKeysKeypadsEnabledOrNot) {
  // Both kinds of link leave out the area, and both take disabled devices, here k1 and o. The
  // results keep the order of the settings.
  const LutronSettings s = settingsOf(
      Json::array({device("a", "area"), device("k1", "keypad", false), device("o", "output", false),
                   device("sg", "shadegroup"), device("s", "shade"), device("k2", "keypad")}));
  EXPECT_EQ(idsOf(edits::linkableOutputs(s)), (std::vector<std::string>{"o", "sg", "s"}));
  EXPECT_EQ(idsOf(edits::keypads(s)), (std::vector<std::string>{"k1", "k2"}));
}

TEST(LutronLinkEdits, AnOutputIsAddedOnTheFirstLinkableDeviceWithTheNextLinkId) {
  // The keypad comes first but cannot carry an output, so the new link goes to "o", although that
  // device is disabled. One output and two keys make three links, and the new one gets number 4.
  const LutronSettings s = settingsOf(Json::array({device("k", "keypad"), device("o", "output", false)}),
                                      Json::array({Json{{"id", "knx-output-1"}}}),
                                      Json::array({Json{{"id", "knx-key-2"}}, Json{{"id", "knx-key-3"}}}));
  const LutronSettings added = edits::withOutputAdded(s);
  ASSERT_EQ(added.knxOutputs().size(), 2u);
  // Comparing the whole JSON also shows that no further field is written for a new output.
  EXPECT_EQ(added.knxOutputs()[1].toJson(), (Json{{"id", "knx-output-4"},
                                                  {"name", "Virtual output"},
                                                  {"deviceId", "o"},
                                                  {"groups", Json::object()}}));
  EXPECT_EQ(added.knxKeys(), s.knxKeys());
  const LutronSettings none = settingsOf(Json::array({device("k", "keypad")}));
  // With a keypad alone there is nothing to link, and the settings come back equal instead of
  // gaining an output without a device.
  EXPECT_EQ(edits::withOutputAdded(none), none);
}

TEST(LutronLinkEdits, AKeyIsAddedOnTheFirstKeypadAndItsFirstButton) {
  struct Case {
    const char* why;
    Json buttons;
    int component;
  };
  // First means first in the list, not the lowest number: 5 is taken before 2. A keypad without
  // buttons gives component 1.
  const Case cases[] = {
      {"first button", Json::array({Json{{"component", 5}}, Json{{"component", 2}}}), 5},
      {"no buttons", Json::array(), 1},
  };
  for (const Case& c : cases) {
    const LutronSettings s =
        settingsOf(Json::array({device("o", "output"), device("k", "keypad", false, c.buttons)}),
                   Json::array({Json{{"id", "knx-output-7"}}}));
    const LutronSettings added = edits::withKeyAdded(s);
    ASSERT_EQ(added.knxKeys().size(), 1u) << c.why;
    // The number in the id follows the count of links in both lists and not the highest number in
    // use: one output makes the new key number 2, although that output is called knx-output-7.
    EXPECT_EQ(added.knxKeys()[0].toJson(), (Json{{"id", "knx-key-2"},
                                                 {"name", "Virtual key"},
                                                 {"deviceId", "k"},
                                                 {"component", c.component},
                                                 {"function", "switch-toggle"},
                                                 {"led", "follow"},
                                                 {"scene", 1},
                                                 {"groups", Json::object()}}))
        << c.why;
  }
  // An output device cannot carry a key, so this list has no candidate and nothing is added.
  const LutronSettings none = settingsOf(Json::array({device("o", "output")}));
  EXPECT_EQ(edits::withKeyAdded(none), none);
}

TEST(LutronLinkEdits, AnotherDeviceClearsEveryAddressAndAnotherKeypadTakesItsFirstButton) {
  const LutronKnxOutput output = LutronKnxOutput::fromJson(
      Json{{"id", "x"}, {"deviceId", "o"}, {"groups", Json{{"switch", "1/2/3"}, {"dim", "1/2/4"}}}});
  const LutronKnxOutput moved = edits::withOutputDevice(output, "o2");
  EXPECT_EQ(moved.deviceId(), "o2");
  // Both addresses are gone, not just the one for dimming, so the output starts on its new device
  // without any group.
  EXPECT_EQ(moved.groups().toJson(), Json::object());
  // Component 4 is on neither of the two keypads below, so the result shows whether it was
  // replaced or kept.
  const LutronKnxKey key = LutronKnxKey::fromJson(
      Json{{"id", "k"}, {"deviceId", "a"}, {"component", 4}, {"groups", {{"switch", "1/1/1"}}}});
  const LutronDevice withButtons =
      LutronDevice::fromJson(device("b", "keypad", true, Json::array({Json{{"component", 7}}})));
  const LutronDevice bare = LutronDevice::fromJson(device("c", "keypad"));
  EXPECT_EQ(edits::withKeypad(key, withButtons).component(), 7);
  // A keypad without buttons offers no first one, so the key keeps the component it had while its
  // device still changes.
  EXPECT_EQ(edits::withKeypad(key, bare).component(), 4);
  EXPECT_EQ(edits::withKeypad(key, bare).deviceId(), "c");
  // A key keeps its group addresses when it moves to another keypad, in contrast to an output that
  // moves to another device.
  EXPECT_EQ(edits::withKeypad(key, withButtons).groups().address("switch"), "1/1/1");
}

TEST(LutronLinkEdits, ChangesAndRemovalsGoByIdAndKeepTheOthersInPlace) {
  const LutronSettings s =
      settingsOf(Json::array(), Json::array({Json{{"id", "o1"}}, Json{{"id", "o2"}}, Json{{"id", "o3"}}}),
                 Json::array({Json{{"id", "k1"}}, Json{{"id", "k2"}}}));
  // One callback serves outputs and keys. decltype(link) is a const reference, which cannot be
  // used to name a member, so decay_t reduces it to the plain record type first.
  const auto named = [](const auto& link) { return link.with(&std::decay_t<decltype(link)>::name, "N"); };
  // The middle one of three is changed, so a shift or a change on either side would be noticed.
  const LutronSettings outputChanged = edits::withOutputChanged(s, "o2", named);
  EXPECT_EQ(outputChanged.knxOutputs()[1].name(), "N");
  EXPECT_EQ(outputChanged.knxOutputs()[0], s.knxOutputs()[0]);
  EXPECT_EQ(outputChanged.knxOutputs()[2], s.knxOutputs()[2]);
  // Outputs and keys are separate lists in the same settings: an edit of one must hand the other
  // on untouched.
  EXPECT_EQ(outputChanged.knxKeys(), s.knxKeys());
  const LutronSettings keyChanged = edits::withKeyChanged(s, "k1", named);
  EXPECT_EQ(keyChanged.knxKeys()[0].name(), "N");
  EXPECT_EQ(keyChanged.knxKeys()[1].toJson(), s.knxKeys()[1].toJson());
  const LutronSettings withoutOutput = edits::withoutOutput(s, "o1");
  ASSERT_EQ(withoutOutput.knxOutputs().size(), 2u);
  // The later outputs move up, so o2 is now at index 0.
  EXPECT_EQ(withoutOutput.knxOutputs()[0].id(), "o2");
  const LutronSettings withoutKey = edits::withoutKey(s, "k2");
  ASSERT_EQ(withoutKey.knxKeys().size(), 1u);
  EXPECT_EQ(withoutKey.knxKeys()[0].id(), "k1");
  EXPECT_EQ(withoutKey.knxOutputs(), s.knxOutputs());
}

// The dialog shows one card for the links of one id (a file without ids, or with an id twice): the
// record made on it takes the place of the first of them, the one shown, and of no other.
TEST(LutronLinkEdits, AChangeOfTheLinkOfAnIdLeavesASecondLinkOfThatIdAsItWas) {
  // The two outputs have no id and so share the empty one, while the two keys share "k". In each
  // pair the second carries a value the first lacks, a switch address or scene 7, which would be
  // lost if the change reached it.
  const LutronSettings s = settingsOf(
      Json::array({device("a", "output"), device("b", "keypad")}),
      Json::array({Json{{"deviceId", "a"}}, Json{{"deviceId", "a"}, {"groups", {{"switch", "1/1/1"}}}}}),
      Json::array(
          {Json{{"id", "k"}, {"deviceId", "b"}}, Json{{"id", "k"}, {"deviceId", "b"}, {"scene", 7}}}));
  const LutronKnxOutput output = s.knxOutputs()[0].with(&LutronKnxOutput::name, "N");
  // The record is made beforehand from the first output and returned whatever the callback is
  // given, as with a card that shows one link and writes it back.
  const LutronSettings outputChanged =
      edits::withOutputChanged(s, "", [&](const LutronKnxOutput&) { return output; });
  EXPECT_EQ(outputChanged.knxOutputs()[0].toJson(), output.toJson());
  EXPECT_EQ(outputChanged.knxOutputs()[1].toJson(), s.knxOutputs()[1].toJson());
  const LutronKnxKey key = s.knxKeys()[0].with(&LutronKnxKey::name, "N");
  // The same check for a repeated id that is not empty.
  const LutronSettings keyChanged = edits::withKeyChanged(s, "k", [&](const LutronKnxKey&) { return key; });
  EXPECT_EQ(keyChanged.knxKeys()[0].toJson(), key.toJson());
  // Compared as JSON, so scene 7 must still be there.
  EXPECT_EQ(keyChanged.knxKeys()[1].toJson(), s.knxKeys()[1].toJson());
}

}  // namespace lutron_link_edits_test
