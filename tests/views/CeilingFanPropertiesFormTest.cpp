/*
 * Drives the ceiling fan's property form through its controls and checks both sides of it: the
 * rows and texts it shows, and what ends up in the saved project. The fixture gives each test a
 * new fan; a test selects it, chooses entries or pastes text by control suffix, then reads the
 * result through saved, bag or bytes. The stem set in the fixture has to match the form on show,
 * because the helpers are given only the suffix. Some rows share one stored value, so several
 * tests switch controller or protocol and look for the same text again.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>

#include <string>
#include <vector>

#include "data/InspectorHelpTexts.h"
#include "views/DeviceFormPaneFixture.h"
#include "views/forms/ObjectForm.h"

namespace ceiling_fan_properties_form_test {

using namespace orbisane;

namespace {

class CeilingFanFormTest : public orbisane::testing::SavedDeviceFormPaneTest {
 protected:
  // The override replaces the base SetUp, so that one has to be called here, ahead of the lines
  // that use the fixture.
  void SetUp() override {
    SavedDeviceFormPaneTest::SetUp();
    stem = "ceiling-fan-properties";
    fan = add("ceiling-fan");
  }
  // The speed field shown, told by its hint: Speed Group (Percentage) or Converted Speed Address.
  QString speedHint() const { return control<QLineEdit>("converted-speed")->placeholderText(); }

  // Id returned by add; select, bag and saved take it to find the fan.
  std::string fan;
};

// Suffixes of the rows that come and go with protocol and controller. The results of shownOf are
// compared as whole vectors, so the expected lists below keep to this order.
const std::vector<std::string> kRows = {
    "zigbee-device", "zigbee-value",           "device-id",         "group-address",   "feedback-address",
    "value-address", "value-feedback-address", "status-indication", "converted-speed", "value-received"};

}  // namespace

TEST_F(CeilingFanFormTest, ANewFanShowsTheFourSpeedRowsAndWritesNothing) {
  // Both snapshots are taken before select, so a write caused by merely building the form would
  // show as a difference.
  const std::string before = bytes();
  const Json object = bag(fan);
  QWidget& form = select(fan);
  const auto* frame = dynamic_cast<forms::ObjectFormFrame*>(&form);
  // The frame is dereferenced next, so a failed cast has to end the test here.
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->objectSpec().keyStem, "ceiling-fan-properties");
  EXPECT_EQ(form.findChild<QLabel*>("ceiling-fan-properties-title")->text(), "Ceiling Fan Properties");
  EXPECT_EQ(choice("protocol"), "KNX");
  EXPECT_EQ(choice("controller"), "4-speed regulator");
  EXPECT_EQ(entries("controller"),
            (QStringList{"4-speed regulator", "TRIAC dimmer", "Custom (all addresses)"}));
  EXPECT_EQ(shownOf(kRows), (std::vector<std::string>{"group-address", "status-indication", "converted-speed",
                                                      "value-received"}));
  // The four-speed layout hints 0/3/69 and the custom one 0/3/72 in the same field.
  EXPECT_EQ(speedHint(), "0/3/69");
  EXPECT_TRUE(shown("voice-command"));
  EXPECT_TRUE(shown("low-speed-image"));
  EXPECT_FALSE(state.isDirty);
  EXPECT_EQ(bag(fan), object);
  EXPECT_EQ(bytes(), before);
}

// The rows of each controller under each protocol, for a fan stored so (an unknown controller lays
// out every address, as "custom" does, and stays as it is).
TEST_F(CeilingFanFormTest, EachControllerUnderEachProtocolShowsItsRows) {
  // These are the TRIAC rows followed by the four-speed rows below; the rows that depend on the
  // protocol are put in front by with.
  const std::vector<std::string> custom = {"feedback-address",  "value-address",   "value-feedback-address",
                                           "status-indication", "converted-speed", "value-received"};
  // Takes head by value and appends to that copy: with({"device-id"}, triac) gives device-id,
  // feedback-address, value-address, value-feedback-address.
  const auto with = [](std::vector<std::string> head, const std::vector<std::string>& rest) {
    head.insert(head.end(), rest.begin(), rest.end());
    return head;
  };
  const std::vector<std::string> fourSpeed = {"status-indication", "converted-speed", "value-received"};
  const std::vector<std::string> triac = {"feedback-address", "value-address", "value-feedback-address"};
  struct Case {
    Json controller;  // null: no key
    const char* protocol;
    std::vector<std::string> visible;
    const char* speedHint;  // of the speed field shown, if any
  };
  const Case cases[] = {
      {"four-speed", "KNX", with({"group-address"}, fourSpeed), "0/3/69"},
      {"four-speed", "Zigbee", with({"zigbee-device", "zigbee-value"}, fourSpeed), "0/3/69"},
      {"four-speed", "WiFi", with({"device-id"}, fourSpeed), "0/3/69"},
      {"triac", "KNX", with({"group-address"}, triac), nullptr},
      {"triac", "Zigbee", with({"zigbee-device", "zigbee-value"}, triac), nullptr},
      {"triac", "MQTT", with({"device-id"}, triac), nullptr},
      {"custom", "KNX", with({"group-address"}, custom), "0/3/72"},
      {"custom", "Zigbee", with({"zigbee-device", "zigbee-value"}, custom), "0/3/72"},
      {"custom", "Internal", with({"device-id"}, custom), "0/3/72"},
      {Json(), "KNX", with({"group-address"}, custom), "0/3/72"},
      {"belt-drive", "KNX", with({"group-address"}, custom), "0/3/72"},
      {"belt-drive", "Hue", with({"device-id"}, custom), "0/3/72"},
  };
  for (const Case& c : cases) {
    // One fan serves all cases, so both keys are set each time. The case without a controller gets
    // custom for the moment, and the key is then erased from the saved project below.
    state.updateObject(fan, {{"protocol", c.protocol},
                             {"fanControllerType", c.controller.is_null() ? Json("custom") : c.controller}});
    if (c.controller.is_null()) {
      // The project as a file without the key reads it.
      Json project = savedProject();
      // The project is a separate copy, so the erased key reaches the state only through open.
      for (Json& o : project["objects"]) {
        if (o["id"] == fan) o.erase("fanControllerType");
      }
      open(project);
    }
    // Saved before the snapshots, so that the update made above cannot be mistaken for a write
    // caused by showing the form.
    state.autosaveNow();
    const std::string before = bytes();
    const Json stored = bag(fan);
    // From the second case on the fan was already on show, so it is selected anew to lay the form
    // out from the values now stored.
    reselect(fan);
    const std::string label = c.controller.dump() + " " + c.protocol;
    EXPECT_EQ(shownOf(kRows), c.visible) << label;
    // Skipped for triac, whose layout has no speed field to read a hint from.
    if (c.speedHint) EXPECT_EQ(speedHint(), c.speedHint) << label;
    // An unknown value appears under its own name and a missing key as the custom entry, though
    // both lay out the same rows.
    if (c.controller == "belt-drive") EXPECT_EQ(choice("controller"), "belt-drive") << label;
    if (c.controller.is_null()) EXPECT_EQ(choice("controller"), "Custom (all addresses)") << label;
    // Shown as stored: nothing is written back.
    EXPECT_EQ(bag(fan), stored) << label;
    EXPECT_EQ(bytes(), before) << label;
  }
}

// Both rows edit groupAddress: text entered under WiFi is there under KNX, and the other way
// round. No deviceId key may appear beside it.
TEST_F(CeilingFanFormTest, DeviceIdAndOnOffGroupAddressShowOneText) {
  select(fan);
  choose("controller", "TRIAC dimmer");
  choose("protocol", "WiFi");
  paste("device-id", "fan-7");
  EXPECT_EQ(saved(fan)["groupAddress"], "fan-7");
  EXPECT_FALSE(saved(fan).contains("deviceId"));
  choose("protocol", "KNX");
  EXPECT_EQ(text("group-address"), "fan-7");
  paste("group-address", "0/3/55");
  choose("protocol", "MQTT");
  EXPECT_EQ(text("device-id"), "0/3/55");
  EXPECT_EQ(saved(fan)["groupAddress"], "0/3/55");
}

TEST_F(CeilingFanFormTest, SpeedGroupAndConvertedSpeedAddressShowOneText) {
  select(fan);
  paste("converted-speed", "0/3/99");
  EXPECT_EQ(saved(fan)["convertedSpeedAddress"], "0/3/99");
  choose("controller", "Custom (all addresses)");
  EXPECT_EQ(speedHint(), "0/3/72");
  EXPECT_EQ(text("converted-speed"), "0/3/99");
  // This text equals the custom hint, yet it has to be kept as a real entry when the hint goes
  // back to 0/3/69.
  paste("converted-speed", "0/3/72");
  choose("controller", "4-speed regulator");
  EXPECT_EQ(speedHint(), "0/3/69");
  EXPECT_EQ(text("converted-speed"), "0/3/72");
  EXPECT_EQ(saved(fan)["convertedSpeedAddress"], "0/3/72");
}

TEST_F(CeilingFanFormTest, ChoosingTheHeldControllerSendsNothingAndAnotherKeepsEveryAddress) {
  select(fan);
  const std::string before = bytes();
  // A new fan already holds this entry, so choosing it must not count as an edit.
  choose("controller", "4-speed regulator");
  EXPECT_FALSE(state.isDirty);
  EXPECT_EQ(bytes(), before);

  choose("controller", "TRIAC dimmer");
  EXPECT_EQ(saved(fan)["fanControllerType"], "triac");
  // Entered while TRIAC shows the row. Going back to four-speed hides the row but must leave its
  // key in the project.
  paste("value-address", "0/3/58");
  choose("controller", "4-speed regulator");
  EXPECT_EQ(saved(fan)["fanControllerType"], "four-speed");
  EXPECT_EQ(saved(fan)["valueAddress"], "0/3/58");
  EXPECT_FALSE(shown("value-address"));
}

// A custom fan under KNX edits its group address, which the KNX check reads, in ON/OFF Group Address.
TEST_F(CeilingFanFormTest, ACustomFanUnderKnxEditsItsGroupAddress) {
  select(fan);
  choose("controller", "Custom (all addresses)");
  ASSERT_TRUE(shown("group-address"));
  EXPECT_EQ(control<QLineEdit>("group-address")->placeholderText(), "0/3/50");
  paste("group-address", "0/3/60");
  EXPECT_EQ(saved(fan)["groupAddress"], "0/3/60");
  // Emptied so that back() below can only be a help raised by this press, not by the steps before
  // it.
  helps.clear();
  QTest::mousePress(control<QLineEdit>("group-address"), Qt::LeftButton);
  settle();
  ASSERT_FALSE(helps.empty());
  EXPECT_EQ(helps.back().title, "ON/OFF Group Address");
  EXPECT_EQ(helps.back().text.toStdString(), *fieldHelp(ceilingFanFieldHelp(), "groupAddress"));
}

TEST_F(CeilingFanFormTest, TheTwoSpeedFieldsAndDeviceIdHaveTheirOwnHelp) {
  select(fan);
  // Presses the field and returns the help text this raises, or an empty string if none came, so
  // back() is not called on an empty list.
  const auto touched = [&](const std::string& suffix) {
    helps.clear();
    QTest::mousePress(control<QLineEdit>(suffix), Qt::LeftButton);
    settle();
    return helps.empty() ? std::string() : helps.back().text.toStdString();
  };
  // One field has two helps, chosen by the controller, although its text is stored as
  // convertedSpeedAddress under both.
  EXPECT_EQ(touched("converted-speed"), *fieldHelp(ceilingFanFieldHelp(), "speedPercentage"));
  choose("controller", "Custom (all addresses)");
  EXPECT_EQ(touched("converted-speed"), *fieldHelp(ceilingFanFieldHelp(), "convertedSpeedAddress"));
  choose("protocol", "WiFi");
  EXPECT_EQ(touched("device-id"), *fieldHelp(ceilingFanFieldHelp(), "deviceId"));
  // The controller's help names the drop-down entry word for word, so renaming the entry means
  // changing the help as well.
  EXPECT_NE(
      std::string(*fieldHelp(ceilingFanFieldHelp(), "fanControllerType")).find("Custom (all addresses)"),
      std::string::npos);
}

}  // namespace ceiling_fan_properties_form_test
