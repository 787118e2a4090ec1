// Dashboard objects only shown in their forms leave the saved file as it was, but for the one key the
// shared drop-down's rule writes; edits reach the file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "views/DeviceFormPaneFixture.h"
#include "views/dashboard/DashboardFormsFixture.h"

namespace dashboard_forms_saved_test {

using namespace orbisane;

namespace {

class DashboardFormsSavedTest : public orbisane::testing::SavedDeviceFormPaneTest {
 protected:
  void SetUp() override {
    SavedDeviceFormPaneTest::SetUp();
    open(orbisane::testing::dashboardFormsProjectMap());
  }
  // A new object of the type with the properties over its defaults, saved.
  std::string addWith(const std::string& type, const Json& properties) {
    // The object is created with its defaults first and the properties are then written over them
    // one key at a time, so keys that are not named keep their defaults. Saving at the end puts
    // the object in the file before a test takes its snapshot.
    const std::string id = add(type);
    FieldEdits edits;
    for (const auto& [key, value] : properties.items()) edits.push_back({key, value});
    state.updateObject(id, edits);
    state.saveNow();
    return id;
  }
  // The keys of the saved object whose values differ from the object saved before.
  static std::vector<std::string> changedKeys(const Json& before, const Json& after) {
    // Added and changed keys come first, in the order of the later object, then the removed ones.
    // From {"a":1,"b":2} to {"a":3,"c":4} the result is a, c, b; equal objects give an empty list.
    std::vector<std::string> keys;
    for (const auto& [key, value] : after.items()) {
      // contains() has to be asked first, because reading a missing key from a const object is not
      // allowed.
      if (!before.contains(key) || before[key] != value) keys.push_back(key);
    }
    for (const auto& [key, value] : before.items()) {
      if (!after.contains(key)) keys.push_back(key);
    }
    return keys;
  }
};

}  // namespace

TEST_F(DashboardFormsSavedTest, ShowingEveryDashboardFormSavesTheFileUnchanged) {
  std::vector<std::string> ids;
  for (const char* type : {"energy-flow-line", "irrigation-panel", "genset-panel", "ups-panel",
                           "grid-meter-panel", "solar-panel", "ac-panel"}) {
    ids.push_back(add(type));
  }
  // The next three objects hold values that the forms cannot match: a removed Modbus point, an AC
  // unit 9 that the project lacks, a null binding, and an unknown shape and style. Showing them
  // must not replace these with defaults.
  ids.push_back(addWith("ups-panel", Json::parse(R"({"customFields":[{"id":"cf-1","label":"Gone",
      "valueId":"system:modbus:removed.point"}]})")));
  ids.push_back(addWith("ac-panel", Json::parse(R"({"additionalUnits":[{"id":"au-1","name":"Old",
      "fieldBindings":{"onOff":"system:ac:9:onOff","mode":null}}]})")));
  ids.push_back(
      addWith("energy-flow-line", Json::parse(R"({"energyFlowShape":"zigzag","energyFlowStyle":"dot",
      "knxDataType":"8 bytes","dataSource":"Somewhere"})")));
  // Taken after the last addWith() has saved, so any later difference comes from showing the
  // forms.
  const std::string before = bytes();
  for (const std::string& id : ids) select(id);
  for (const std::string& id : ids) reselect(id);
  EXPECT_FALSE(state.isDirty);
  // A failed EXPECT does not end the test. Saving what is pending lets the comparison below also
  // show whether the file would change.
  if (state.isDirty) state.autosaveNow();
  EXPECT_EQ(bytes(), before);
}

TEST_F(DashboardFormsSavedTest, ALineFromASystemObjectWithoutAnIdWritesOnlyTheFirstValue) {
  const std::string id = addWith("energy-flow-line", Json{{"dataSource", "System Object"}});
  // Read before the form is shown, since selecting the line is what triggers the write.
  const Json before = saved(id);
  select(id);
  const Json after = saved(id);
  EXPECT_EQ(changedKeys(before, after), std::vector<std::string>{"systemObjectSourceId"});
  EXPECT_EQ(after["systemObjectSourceId"], "system:solar-dawn");
  // The second showing finds the id already stored and must write nothing more, so the write
  // happens once and not at each selection.
  const std::string once = bytes();
  reselect(id);
  EXPECT_FALSE(state.isDirty);
  EXPECT_EQ(bytes(), once);
}

TEST_F(DashboardFormsSavedTest, EditsReachTheFile) {
  const std::string line = add("energy-flow-line");
  stem = "energy-flow-line-properties";
  select(line);
  choose("shape", "Elbow down");
  paste("thickness", "100");
  paste("preview-value", "-3.5");
  const Json savedLine = saved(line);
  EXPECT_EQ(savedLine["energyFlowShape"], "elbow-down");
  // The typed 100 is above the upper limit and is stored as 48, while the preview value below
  // keeps its sign and fraction.
  EXPECT_EQ(savedLine["energyFlowThickness"], 48);
  EXPECT_EQ(savedLine["displayValue"], -3.5);
  const std::string panel = add("ac-panel");
  // The stem is changed before the next form is selected, because it names the form whose controls
  // the helpers look up.
  stem = "ac-panel-properties";
  QWidget& form = select(panel);
  form.findChild<QAbstractButton*>("ac-panel-properties-add-unit")->click();
  settle();
  EXPECT_EQ(saved(panel)["additionalUnits"].size(), 1u);
}

}  // namespace dashboard_forms_saved_test
