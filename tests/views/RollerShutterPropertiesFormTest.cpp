/*
 * Checks the property form of a roller shutter against the object it edits and against the saved
 * project. The fixture opens a project with four Lutron records and adds one shutter, which most
 * tests then select and change through the form's controls. Values are read back through the saved
 * project, so a test covers the way from the control to storage and not just the object in memory.
 * Tests that only look at a shutter compare the saved bytes before and after.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>

#include <string>
#include <vector>

#include "views/DeviceFormPaneFixture.h"
#include "views/forms/ObjectForm.h"

namespace roller_shutter_properties_form_test {

using namespace orbisane;

namespace {

// Lutron records of the project: an enabled shade and shade group, an output, a disabled shade.
Json lutronBlock() {
  // Builds one record from the parts that matter to the picker; the remaining values are the same
  // for all four.
  const auto device = [](const char* id, const char* name, const char* key, const char* kind, bool enabled) {
    return Json{{"id", id},
                {"name", name},
                {"key", key},
                {"kind", kind},
                {"integrationId", 7},
                {"enabled", enabled},
                {"buttons", Json::array()}};
  };
  // The positions matter: the last test picks records 0 and 2 from this list, the enabled output
  // and the disabled shade, to get a project without a usable shade.
  return Json{{"enabled", true},
              {"label", "Lutron"},
              {"devices", Json::array({device("lt-1", "Hall lights", "hall", "output", true),
                                       device("ls-1", "Bedroom Shade", "bedroom-shade", "shade", true),
                                       device("ls-2", "Old Shade", "old-shade", "shade", false),
                                       device("lg-1", "South Shades", "south", "shadegroup", true)})}};
}

// The Lutron records have to be in the project before it is opened, and the shutter is added
// afterwards so that it belongs to that project.
class RollerShutterFormTest : public orbisane::testing::SavedDeviceFormPaneTest {
 protected:
  void SetUp() override {
    SavedDeviceFormPaneTest::SetUp();
    stem = "roller-shutter-properties";
    Json project = orbisane::testing::canvasProjectMap();
    project["lutron"] = lutronBlock();
    open(project);
    shutter = add("roller-shutter");
  }
  std::string shutter;
};

// The rows that come and go with the protocol, in the order in which the expected lists must name
// them.
const std::vector<std::string> kRows = {
    "group-address", "zigbee-device", "zigbee-value",  "lutron-device",
    "device-id",     "stop-address",  "value-address", "value-feedback-address"};

}  // namespace

TEST_F(RollerShutterFormTest, ANewShutterShowsItsDefaultsAndWritesNothing) {
  // Taken before the form is shown, so that any write caused by showing it would make the later
  // comparison fail.
  const std::string before = bytes();
  const Json object = bag(shutter);
  QWidget& form = select(shutter);
  // The cast gives null when the form is of another class, and the assertion then stops the test
  // before the pointer is used.
  const auto* frame = dynamic_cast<forms::ObjectFormFrame*>(&form);
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->objectSpec().keyStem, "roller-shutter-properties");
  EXPECT_EQ(form.findChild<QLabel*>("roller-shutter-properties-title")->text(), "Roller Shutter Properties");
  EXPECT_EQ(choice("protocol"), "KNX");
  EXPECT_EQ(entries("protocol"), (QStringList{"KNX", "Zigbee", "WiFi", "MQTT", "Internal", "Lutron"}));
  EXPECT_EQ(choice("visual-style"), "Roller Blind (moves up/down)");
  EXPECT_EQ(choice("time-schedule"), "Disabled");
  EXPECT_EQ(shownOf(kRows), (std::vector<std::string>{"group-address", "stop-address", "value-address",
                                                      "value-feedback-address"}));
  const std::pair<const char*, const char*> hints[] = {{"group-address", "e.g., 1/1/1"},
                                                       {"stop-address", "0/6/1"},
                                                       {"value-address", "0/6/3"},
                                                       {"value-feedback-address", "0/6/2"}};
  for (const auto& [field, hint] : hints) EXPECT_EQ(control<QLineEdit>(field)->placeholderText(), hint);
  EXPECT_TRUE(shown("partial-image"));
  EXPECT_FALSE(state.isDirty);
  EXPECT_EQ(bag(shutter), object);
  EXPECT_EQ(bytes(), before);
}

TEST_F(RollerShutterFormTest, EachProtocolShowsItsBlockAndThePositionsButUnderLutron) {
  select(shutter);
  // Filled in while KNX shows these fields, so that there is something to lose when Lutron hides
  // them.
  paste("stop-address", "0/6/1");
  paste("value-address", "0/6/3");
  struct Case {
    const char* protocol;
    std::vector<std::string> visible;
  };
  const std::vector<std::string> positions = {"stop-address", "value-address", "value-feedback-address"};
  // Puts the rows of one protocol in front of the three position rows. Lutron is listed without
  // it, because its picker stands alone.
  const auto with = [&](std::vector<std::string> head) {
    head.insert(head.end(), positions.begin(), positions.end());
    return head;
  };
  // KNX is last since the shutter starts with it, and coming from Lutron it also shows that the
  // hidden rows return.
  const Case cases[] = {
      {"Zigbee", with({"zigbee-device", "zigbee-value"})},
      {"WiFi", with({"device-id"})},
      {"MQTT", with({"device-id"})},
      {"Internal", with({"device-id"})},
      {"Lutron", {"lutron-device"}},
      {"KNX", with({"group-address"})},
  };
  for (const Case& c : cases) {
    choose("protocol", c.protocol);
    EXPECT_EQ(saved(shutter)["protocol"], c.protocol);
    EXPECT_EQ(shownOf(kRows), c.visible) << c.protocol;
    // The positions stay in the object while hidden.
    EXPECT_EQ(saved(shutter)["shutterStopAddress"], "0/6/1") << c.protocol;
    EXPECT_EQ(saved(shutter)["valueAddress"], "0/6/3") << c.protocol;
  }
  choose("visual-style", "Curtain (slides left/right)");
  // The combo box shows a description, but the object stores the short word.
  EXPECT_EQ(saved(shutter)["shutterVisualType"], "curtain");
  choose("time-schedule", "Enabled");
  // The choice reads as a word and is stored as a boolean.
  EXPECT_EQ(saved(shutter)["timeSchedule"], true);
}

// Move Group Up/Down and Device ID: each field takes the object's text when first shown, then keeps
// its own, while the object holds the text typed last.
TEST_F(RollerShutterFormTest, MoveAndDeviceIdAreTwoTextsOverOneKey) {
  select(shutter);
  paste("group-address", "1/1/5");
  // Device ID has not been shown before, so it starts from the 1/1/5 just typed. After "blind-2"
  // is typed there, the KNX field still shows 1/1/5 while the object holds "blind-2", and merely
  // showing that field does not write its older text back.
  choose("protocol", "WiFi");
  EXPECT_EQ(text("device-id"), "1/1/5");
  paste("device-id", "blind-2");
  EXPECT_EQ(saved(shutter)["groupAddress"], "blind-2");
  EXPECT_FALSE(saved(shutter).contains("deviceId"));
  choose("protocol", "KNX");
  EXPECT_EQ(text("group-address"), "1/1/5");
  EXPECT_EQ(saved(shutter)["groupAddress"], "blind-2");
  choose("protocol", "MQTT");
  EXPECT_EQ(text("device-id"), "blind-2");
}

TEST_F(RollerShutterFormTest, TheLutronPickerOffersTheEnabledShadesAndBindsTheClosedValue) {
  select(shutter);
  choose("protocol", "Lutron");
  // Two conditions decide what is offered: Hall lights is enabled but is an output, and Old Shade
  // is a shade but disabled. A shade group counts as a shade.
  EXPECT_EQ(entries("lutron-device"),
            (QStringList{"Choose a Lutron device", "Bedroom Shade", "South Shades"}));
  choose("lutron-device", "Bedroom Shade");
  const Json savedShutter = saved(shutter);
  EXPECT_EQ(savedShutter["lutronDevice"], "ls-1");
  // "level" is bound to the shade's closed value, where the lamp's picker binds the level of an
  // output.
  EXPECT_EQ(savedShutter["fieldBindings"].dump(),
            R"({"deviceId":"ls-1","level":"lutron:bedroom-shade.closed","on":"lutron:bedroom-shade.on"})");
  choose("lutron-device", "Choose a Lutron device");
  // Going back to the prompt empties the device and its bindings but leaves both keys in the
  // object.
  EXPECT_EQ(saved(shutter)["lutronDevice"], "");
  EXPECT_EQ(saved(shutter)["fieldBindings"], Json::object());
}

// A shade disabled since it was bound shows as not found, and showing it changes nothing.
TEST_F(RollerShutterFormTest, AStaleShadeIsShownAsNotFoundAndKept) {
  // Written straight into the state, because the form would not offer a disabled shade. "venetian"
  // has no label among the choices and must therefore be shown as stored.
  state.updateObject(shutter,
                     {{"protocol", "Lutron"},
                      {"lutronDevice", "ls-2"},
                      {"fieldBindings", Json{{"deviceId", "ls-2"}, {"level", "lutron:old-shade.closed"}}},
                      {"shutterVisualType", "venetian"}});
  // The update has to be saved before the bytes are taken; otherwise a later save of this very
  // update would look like a change made by the form.
  state.autosaveNow();
  const std::string before = bytes();
  const Json stored = bag(shutter);
  reselect(shutter);
  EXPECT_EQ(choice("lutron-device"), "ls-2 (not found)");
  EXPECT_EQ(choice("visual-style"), "venetian");
  EXPECT_EQ(bag(shutter), stored);
  EXPECT_EQ(bytes(), before);
}

TEST_F(RollerShutterFormTest, WithoutAnEnabledShadeThePickerSaysSo) {
  Json project = orbisane::testing::canvasProjectMap();
  Json lutron = lutronBlock();
  lutron["devices"] = Json::array({lutron["devices"][0], lutron["devices"][2]});
  project["lutron"] = lutron;
  open(project);
  // The shutter from the set-up belongs to the project opened before, so this project needs its
  // own.
  const std::string other = add("roller-shutter");
  select(other);
  choose("protocol", "Lutron");
  EXPECT_EQ(entries("lutron-device"), QStringList{"Choose a Lutron device"});
  bool noted = false;
  for (QLabel* label : pane->currentForm()->findChildren<QLabel*>()) {
    // Asks whether the label would show within the form, which does not depend on the window being
    // on screen. A label that exists but is hidden must not count.
    noted |= label->isVisibleTo(pane->currentForm()) &&
             label->text() == "No shade yet: add one under Server > Interfaces > Lutron first.";
  }
  EXPECT_TRUE(noted);
}

}  // namespace roller_shutter_properties_form_test
