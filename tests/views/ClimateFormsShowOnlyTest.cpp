/*
 * Checks that looking at property forms leaves a project unchanged, even one holding values the
 * forms do not offer. The project is built with odd objects, opened and captured as bytes; the
 * test then selects the objects in turn and checks the entries and rows shown. At the end it
 * leaves the forms, tears the state down and compares the bytes again. The stem has to name the
 * form on show whenever a control is read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "views/DeviceFormPaneFixture.h"

namespace climate_forms_show_only_test {

using namespace orbisane;

namespace {

// HVAC units, fans and shutters as a project file may hold them: values outside every option set,
// keys missing, a shade that is gone, a system type this tool does not know.
Json oddProject() {
  Json project = orbisane::testing::canvasProjectMap();
  const auto object = [](const char* id, const char* type, Json properties) {
    Json o = {{"id", id},   {"pageId", "page-1"},  {"type", type},         {"label", id}, {"x", 100.0},
              {"y", 100.0}, {"objectWidth", 56.0}, {"objectHeight", 56.0}, {"scale", 1.0}};
    // Written after the defaults, so a property with the same key would replace one of them.
    for (auto& [key, value] : properties.items()) o[key] = value;
    return o;
  };
  for (const Json& o : {
           object("hvac-a", "hvac",
                  {{"protocol", "Hue"}, {"onSetpointReachedAction", "cool-down"}, {"fanValueMax", 3.0}}),
           object("hvac-b", "hvac", Json::object()),
           object("fan-a", "ceiling-fan", {{"fanControllerType", "belt-drive"}, {"protocol", "KNX"}}),
           object("fan-b", "ceiling-fan", {{"protocol", "Thread"}}),
           object("shutter-a", "roller-shutter",
                  {{"protocol", "Lutron"}, {"lutronDevice", "gone"}, {"shutterVisualType", "venetian"}}),
           object("shutter-b", "roller-shutter", {{"protocol", "Bluetooth"}, {"groupAddress", "bt-1"}}),
       }) {
    project["objects"].push_back(o);
  }
  // hvac-a holds no system type of its own, so the heating-only its form is expected to show comes
  // from this project-wide key.
  project["defaultHvacSystemType"] = "heating-only";
  return project;
}

class ClimateFormsShowOnlyTest : public orbisane::testing::SavedDeviceFormPaneTest {};

}  // namespace

TEST_F(ClimateFormsShowOnlyTest, AProjectWhoseFormsWereOnlyShownSavesByteForByteUnchanged) {
  open(oddProject());
  // Taken after open, so anything that opening itself changes is already in it.
  const std::string before = bytes();
  // With empty bytes the comparison at the end could pass without proving anything.
  ASSERT_FALSE(before.empty());
  struct Case {
    const char* id;
    const char* stem;
    std::vector<std::pair<std::string, QString>> choices;  // drop-down, the entry it shows
  };
  const Case cases[] = {
      {"hvac-a",
       "hvac-properties",
       {{"protocol", "Hue"}, {"system-type", "heating-only"}, {"on-setpoint-reached", "cool-down"}}},
      {"hvac-b", "hvac-properties", {{"protocol", "KNX"}, {"on-setpoint-reached", "Switch Off"}}},
      {"fan-a", "ceiling-fan-properties", {{"controller", "belt-drive"}}},
      {"fan-b", "ceiling-fan-properties", {{"protocol", "Thread"}, {"controller", "Custom (all addresses)"}}},
      {"shutter-a",
       "roller-shutter-properties",
       {{"lutron-device", "gone (not found)"}, {"visual-style", "venetian"}}},
      {"shutter-b", "roller-shutter-properties", {{"protocol", "Bluetooth"}}},
  };
  for (const Case& c : cases) {
    stem = c.stem;
    select(c.id);
    for (const auto& [suffix, entry] : c.choices) EXPECT_EQ(choice(suffix), entry) << c.id << " " << suffix;
  }
  // A unit of an unknown protocol shows Device ID; the fan, every address of "custom".
  select("hvac-a");
  // May be set before or after select, as long as it is right by the time a control is looked up.
  stem = "hvac-properties";
  EXPECT_TRUE(shown("device-id"));
  EXPECT_FALSE(shown("mode-value-heat"));
  stem = "ceiling-fan-properties";
  select("fan-a");
  EXPECT_TRUE(shown("feedback-address"));
  EXPECT_TRUE(shown("status-indication"));
  stem = "roller-shutter-properties";
  select("shutter-b");
  // The shutter holds this text as groupAddress; under a protocol the form does not know, the
  // Device ID row shows it.
  EXPECT_EQ(text("device-id"), "bt-1");

  // Selecting the project root leaves the last form, so a write made on leaving a form would be
  // caught as well.
  pane->showSelection({QString("project:root"), std::nullopt, std::nullopt});
  settle();
  EXPECT_FALSE(state.isDirty);
  EXPECT_EQ(state.engines.defaultHvacSystemType, "heating-only");
  // Comes before the last comparison, so that a save made while closing counts too.
  state.tearDown();
  EXPECT_EQ(bytes(), before);
}

}  // namespace climate_forms_show_only_test
