// The Hue device picker of the switch, dimmer and RGB lamp forms: what it offers and the patch of each
// form's flags (the last device with an id counts; the empty choice clears both keys), and an object
// bound to a device that is gone, saved unchanged after its form was shown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QComboBox>
#include <QCoreApplication>

#include "document/EditorShellPageState.h"
#include "services/ProjectFileService.h"
#include "support/FileBytes.h"
#include "support/TempHome.h"
#include "views/devices/DevicePickers.h"
#include "views/inspector/PropertiesPane.h"

namespace hue_picker_test {

using namespace orbisane;
using orbisane::views::devices::HuePicker;

namespace {

// Six records under five ids. They cover what the picker has to tell apart: a light, a group, a
// disabled light, a scene, a sensor, and a second record for hue-1 with another name and key.
HueSettings hue() {
  return HueSettings::fromJson(
      Json{{"devices",
            {{{"id", "hue-1"}, {"kind", "light"}, {"name", "Desk"}, {"key", "desk"}},
             {{"id", "hue-2"}, {"kind", "group"}, {"name", "Living"}, {"key", "living"}},
             {{"id", "hue-3"}, {"kind", "light"}, {"name", "Off"}, {"key", "off"}, {"enabled", false}},
             {{"id", "hue-4"}, {"kind", "scene"}, {"name", "Relax"}, {"key", "relax"}},
             {{"id", "hue-5"}, {"kind", "sensor"}, {"name", "Hall"}, {"key", "hall"}},
             {{"id", "hue-1"}, {"kind", "light"}, {"name", "Desk 2"}, {"key", "desk_2"}}}}});
}

TEST(HuePicker, ThePatchOfEachFormsFlags) {
  struct Case {
    const char* form;
    // The first flag makes level follow the brightness, the second adds the colour bindings.
    // Without flags, as for the switch, level and on both point at the on value.
    HuePicker picker;
    std::string id;
    std::string patch;
  };
  // A binding is built from the device's key, not from its id or name: hue-2 has the key living,
  // so the dimmer's level becomes hue:living.brightness. For hue-1 the later record wins, which
  // gives desk_2 and not desk. A disabled device still gets its full patch, so an object already
  // bound to it can keep working with it. An unknown id such as hue-9 gives the same patch as the
  // empty choice, which is why showing a form must not apply a patch by itself.
  const std::vector<Case> cases = {
      {"switch",
       {hue()},
       "hue-2",
       R"({"hueDevice":"hue-2","fieldBindings":{"deviceId":"hue-2","level":"hue:living.on","on":"hue:living.on"}})"},
      {"dimmer",
       {hue(), true},
       "hue-2",
       R"({"hueDevice":"hue-2","fieldBindings":{"deviceId":"hue-2","level":"hue:living.brightness","on":"hue:living.on"}})"},
      {"RGB lamp",
       {hue(), false, true},
       "hue-2",
       R"({"hueDevice":"hue-2","fieldBindings":{"deviceId":"hue-2","level":"hue:living.on","on":"hue:living.on",)"
       R"("brightness":"hue:living.brightness","color":"hue:living.color","colorTemp":"hue:living.colorTemp"}})"},
      {"switch, the last device with the id",
       {hue()},
       "hue-1",
       R"({"hueDevice":"hue-1","fieldBindings":{"deviceId":"hue-1","level":"hue:desk_2.on","on":"hue:desk_2.on"}})"},
      {"dimmer, a disabled device",
       {hue(), true},
       "hue-3",
       R"({"hueDevice":"hue-3","fieldBindings":{"deviceId":"hue-3","level":"hue:off.brightness","on":"hue:off.on"}})"},
      {"switch, the empty choice", {hue()}, "", R"({"hueDevice":"","fieldBindings":{}})"},
      {"RGB lamp, the empty choice", {hue(), false, true}, "", R"({"hueDevice":"","fieldBindings":{}})"},
      {"dimmer, an id of no device", {hue(), true}, "hue-9", R"({"hueDevice":"","fieldBindings":{}})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.form);
    // Comparing the dumped text also fixes the order of the keys, which a comparison of the values
    // might let pass.
    EXPECT_EQ(views::devices::hueDevicePatch(c.picker, c.id).dump(), c.patch);
  }
}

TEST(HuePicker, OffersEnabledLightsAndRoomsOrLightsOnlyForColour) {
  struct Case {
    const char* form;
    HuePicker picker;
    std::vector<std::string> shown;
  };
  // The scene, the sensor and the disabled light are left out for every form, and the colour form
  // drops the group as well. Records with the same id are not merged, so Desk and Desk 2 both
  // appear. The empty choice comes first, also when there is no device at all.
  const std::vector<Case> cases = {
      {"switch", {hue()}, {"Choose a Hue light or room", "Desk", "Living", "Desk 2"}},
      {"dimmer", {hue(), true}, {"Choose a Hue light or room", "Desk", "Living", "Desk 2"}},
      {"RGB lamp", {hue(), false, true}, {"Choose a Hue light or room", "Desk", "Desk 2"}},
      {"no device", {HueSettings()}, {"Choose a Hue light or room"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.form);
    std::vector<std::string> shown;
    for (const forms::Option& option : views::devices::hueDeviceOptions(c.picker))
      shown.push_back(option.shown);
    EXPECT_EQ(shown, c.shown);
  }
}

// Each form shows an object bound to a removed device as not found and keeps its binding.
TEST(HuePicker, AnObjectBoundToARemovedDeviceIsSavedUnchangedAfterItsFormWasShown) {
  // The type as stored in the project, with the object name of the picker in its form. The two do
  // not follow one pattern: dimmer-light has the stem dimmer-properties.
  const std::vector<std::pair<std::string, std::string>> forms = {
      {"switch", "switch-properties-hue-device"},
      {"dimmer-light", "dimmer-properties-hue-device"},
      {"rgb-lamp", "rgb-lamp-properties-hue-device"},
  };
  for (const auto& [type, picker] : forms) {
    SCOPED_TRACE(type);
    // A new home for each type keeps the project saved in one round from being found in the next.
    orbisane::testing::TempHome home;
    // The object points at hue-9 and at the key gone, while the project below knows just hue-1.
    // Neither half of the binding can be worked out again from the device list, so losing it would
    // be final.
    const Json object = {{"id", "lamp-1"},
                         {"pageId", "page-1"},
                         {"type", type},
                         {"label", "Lamp"},
                         {"x", 10.0},
                         {"y", 10.0},
                         {"objectWidth", 64.0},
                         {"objectHeight", 64.0},
                         {"scale", 1.0},
                         {"protocol", "Hue"},
                         {"hueDevice", "hue-9"},
                         {"fieldBindings", {{"deviceId", "hue-9"}, {"on", "hue:gone.on"}}}};
    const Json map = {
        {"name", "Villa"},
        {"panels", {{{"id", "panel-1"}, {"name", "Hall"}}}},
        {"pages", {{{"id", "page-1"}, {"panelId", "panel-1"}}}},
        {"objects", {object}},
        {"hue", {{"devices", {{{"id", "hue-1"}, {"kind", "light"}, {"name", "Desk"}, {"key", "desk"}}}}}}};
    const auto file = ProjectFileService::save(map, "Villa");
    // Read after the first save, so the comparison is with the bytes the service itself writes and
    // not with the map above.
    const std::string before = orbisane::testing::readBytes(file);
    document::EditorShellPageState state{true};
    state.openProjectMap(ProjectFileService::load(file), file);
    // Cleared after opening, so that a set flag further down can come just from showing the form.
    state.isDirty = false;
    views::inspector::PropertiesPane pane{state, [](const forms::ReportedHelp&) {}};
    pane.showSelection({"function:lamp-1", std::nullopt, std::nullopt});
    // A few rounds of events let work that the form has queued run before the checks, since a late
    // signal from the picker could also write to the object.
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    ASSERT_NE(pane.currentForm(), nullptr);
    auto* box = pane.currentForm()->findChild<QComboBox*>(QString::fromStdString(picker));
    ASSERT_NE(box, nullptr);
    // The missing id gets an entry of its own. If the picker fell back to the empty choice, the
    // form would show a binding the object does not have.
    EXPECT_EQ(box->currentText(), "hue-9 (not found)");
    EXPECT_FALSE(state.isDirty);
    EXPECT_EQ(orbisane::testing::readBytes(file), before);
    // Even a save asked for outright has to keep both keys, so the result is read from the file
    // again and not from the state.
    state.autosaveNow();
    const Json saved = ProjectFileService::load(file)["objects"][0];
    EXPECT_EQ(saved["hueDevice"], "hue-9");
    EXPECT_EQ(saved["fieldBindings"], object["fieldBindings"]);
  }
}

}  // namespace

}  // namespace hue_picker_test
