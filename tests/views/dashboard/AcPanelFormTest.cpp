// The AC panel's form in the real properties pane: its additional units with their five bindings.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpression>

#include <string>

#include "views/dashboard/DashboardFormsFixture.h"

namespace ac_panel_form_test {

using namespace orbisane;

namespace {

// The fixture's clock stands still at 1700000000000000, so the expected ids are known in advance.
// The second id is one higher even though the clock has not moved, which keeps the ids of two
// units added in a row distinct.
constexpr const char* kFirst = "au-1700000000000000";
constexpr const char* kSecond = "au-1700000000000001";

// The part brings its own leading hyphen: "au-1" with "-name" gives
// "ac-panel-additional-unit-au-1-name".
QString unitName(const std::string& id, const std::string& part) {
  return QString::fromStdString("ac-panel-additional-unit-" + id + part);
}

class AcPanelFormTest : public orbisane::testing::DashboardFormPaneTest {
 protected:
  // show() clears isDirty after adding the panel and before selecting it, so a dirty state seen
  // later comes from the form and not from the setup.
  std::string showPanel(const Json& properties = Json::object()) {
    return show("ac-panel", "ac-panel-properties", properties);
  }
  void addUnit() { click("ac-panel-properties-add-unit"); }
};

}  // namespace

TEST_F(AcPanelFormTest, APanelWithoutUnitsShowsTheNoteAndAddStoresOneEmptyUnit) {
  const std::string id = showPanel();
  EXPECT_TRUE(texts().filter("Extra indoor units shown alongside").size() == 1);
  // The anchored pattern matches the line edits of a unit with any id, so no id has to be known to
  // prove that there are none.
  EXPECT_EQ(form->findChildren<QLineEdit*>(QRegularExpression("^ac-panel-additional-unit-")).size(), 0);
  EXPECT_FALSE(state.isDirty);
  addUnit();
  // The comparison is on the dumped text, so the order of the keys counts as well as their values.
  EXPECT_EQ(bag(id)["additionalUnits"].dump(),
            R"([{"id":"au-1700000000000000","name":"","location":"","fieldBindings":{}}])");
  for (const char* field :
       {"-field-onOff", "-field-mode", "-field-setpoint", "-field-roomTemperature", "-field-fanVolume"}) {
    EXPECT_EQ(box(unitName(kFirst, field))->currentText(), "Not mapped") << field;
  }
}

TEST_F(AcPanelFormTest, TwoUnitsGetTwoIdsAndRemovingOneKeepsTheOther) {
  const std::string id = showPanel();
  addUnit();
  addUnit();
  typeIn(unitName(kFirst, "-name"), "Lab");
  typeIn(unitName(kFirst, "-location"), "Floor 2");
  // The Hall unit of the fixture has group 1 and unitInGroup 0, which its entry shows as "(1-00)".
  // The object stores the reading's id and not this text.
  pickIn(unitName(kFirst, "-field-mode"), "AC Manager: Hall (1-00) - Mode");
  click(unitName(kSecond, "-remove"));
  EXPECT_EQ(bag(id)["additionalUnits"].dump(),
            R"([{"id":"au-1700000000000000","name":"Lab","location":"Floor 2",)"
            R"("fieldBindings":{"mode":"system:ac:0:mode"}}])");
  click(unitName(kFirst, "-remove"));
  // Removing the last unit leaves an empty list under the key; the key itself is not dropped.
  EXPECT_EQ(bag(id)["additionalUnits"].dump(), "[]");
}

TEST_F(AcPanelFormTest, EachKeystrokeInANameSendsTheWholeListWithOnlyThatName) {
  // The binding "x" matches no reading and "brand" belongs to no field of the form. Both have to
  // survive an edit of a name, the second one even in a unit that is not being edited.
  const Json units = Json::parse(R"([{"id":"au-1","name":"","location":"Roof","fieldBindings":{"onOff":"x"}},
      {"id":"au-2","name":"Other","location":"","fieldBindings":{},"brand":"Acme"}])");
  const std::string id = showPanel({{"additionalUnits", units}});
  std::vector<Json> seen;
  // The lists the editing state holds after each change it reports (a report without a new list aside).
  state.onChanged = [&] {
    const Json now = bag(id)["additionalUnits"];
    // Consecutive equal lists count once, so typing "Hal" yields three entries, with the names
    // "H", "Ha" and "Hal".
    if (seen.empty() || seen.back() != now) seen.push_back(now);
  };
  typeIn(unitName("au-1", "-name"), "Hal");
  ASSERT_EQ(seen.size(), 3u);
  Json expected = units;
  expected[0]["name"] = "H";
  EXPECT_EQ(seen[0], expected);
  expected[0]["name"] = "Hal";
  EXPECT_EQ(seen[2], expected);
}

TEST_F(AcPanelFormTest, NotMappedStoresTheEmptyId) {
  const Json units = Json::parse(
      R"([{"id":"au-1","name":"A","location":"","fieldBindings":{"onOff":"system:ac:0:onOff","mode":null}}])");
  const std::string id = showPanel({{"additionalUnits", units}});
  EXPECT_EQ(box(unitName("au-1", "-field-onOff"))->currentText(), "AC Manager: Hall (1-00) - On/Off");
  pickIn(unitName("au-1", "-field-onOff"), "Not mapped");
  // Here a cleared binding keeps its key with an empty id, whereas the panel's own binding rows
  // remove the key. The null under "mode" becomes an empty string in the same edit, and fields
  // that had no key gain none.
  EXPECT_EQ(bag(id)["additionalUnits"][0]["fieldBindings"].dump(), R"({"onOff":"","mode":""})");
}

TEST_F(AcPanelFormTest, AnAcReadingShowsNotMappedOnceTheDeviceIsClearedAndStays) {
  const Json units = Json::parse(
      R"([{"id":"au-1","name":"A","location":"","fieldBindings":{"onOff":"system:ac:0:onOff"}}])");
  Json project = orbisane::testing::dashboardFormsProjectMap();
  project["acManager"]["modbusDeviceId"] = "";
  // The changed project replaces the one opened in SetUp, so it must be open before the panel is
  // added.
  open(project);
  const std::string id = showPanel({{"additionalUnits", units}});
  EXPECT_EQ(box(unitName("au-1", "-field-onOff"))->currentText(), "Not mapped");
  EXPECT_EQ(bag(id)["additionalUnits"], units);
  EXPECT_FALSE(state.isDirty);
}

}  // namespace ac_panel_form_test
