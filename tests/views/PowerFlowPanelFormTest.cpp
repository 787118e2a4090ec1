// The power-flow panel's form in the real pane: a new panel's values, the four source pickers (the
// same entry sends nothing, "Not mapped" removes the key, the last removal leaves an empty map), a
// binding that is not offered kept as "<id> (not found)", values outside the options kept, and the
// preview numbers' fallbacks.
#include <gtest/gtest.h>

#include <QComboBox>

#include "views/GenericPanelFormFixture.h"

namespace power_flow_panel_form_test {

using namespace orbisane;
using orbisane::testing::PanelManagers;
using orbisane::testing::placedPanel;

namespace {

class PowerFlowPanelFormTest : public orbisane::testing::DashboardPanelFormTest {
 protected:
  // The base set-up runs first, so the stem assigned after it is the one in force when the tests
  // name their controls.
  void SetUp() override {
    SavedDeviceFormPaneTest::SetUp();
    stem = "power-flow-panel-properties";
  }
};

}  // namespace

// Checks that a panel fresh from the add command shows complete values, and that selecting it
// leaves the project alone.
TEST_F(PowerFlowPanelFormTest, ANewPanelShowsItsDefaultsAndWritesNothing) {
  openPanels({});
  const std::string id = add("power-flow-panel");
  // Adding the panel is itself a change. Saving it before taking the bytes means that a later
  // difference could only come from showing the form.
  state.saveNow();
  const std::string before = bytes();
  select(id);
  for (const char* source : {"source-production", "source-consuming", "source-fromGrid", "source-toGrid"})
    EXPECT_EQ(choice(source), "Not mapped") << source;
  EXPECT_EQ(choice("source-unit"), "Watts (W)");
  EXPECT_EQ(choice("view"), "Now");
  EXPECT_EQ(text("production"), "477.9");
  EXPECT_EQ(text("consuming"), "159.02");
  EXPECT_EQ(text("from-grid"), "182.31");
  EXPECT_EQ(text("to-grid"), "82.64");
  EXPECT_FALSE(state.isDirty);
  EXPECT_EQ(bytes(), before);
}

// Follows one binding map through its states: one key, unchanged, two keys, one key, none.
TEST_F(PowerFlowPanelFormTest, PicksSetAndRemoveBindingsAndTheSameEntrySendsNothing) {
  openPanels({}, Json::array({placedPanel("flow", "power-flow-panel",
                                          {{"fieldBindings", {{"production", "system:solar:acPowerKw"}}}})}));
  select("flow");
  // The record holds the binding's id, and the picker shows the readable name of the device and
  // its value.
  EXPECT_EQ(choice("source-production"), "Solar Manager: Roof - AC power");
  choose("source-production", "Solar Manager: Roof - AC power");
  EXPECT_FALSE(state.isDirty);
  choose("source-fromGrid", "Modbus RTU: Meter - Power");
  EXPECT_EQ(saved("flow")["fieldBindings"],
            (Json{{"production", "system:solar:acPowerKw"}, {"fromGrid", "system:modbus:m.p"}}));
  choose("source-production", "Not mapped");
  EXPECT_EQ(saved("flow")["fieldBindings"], (Json{{"fromGrid", "system:modbus:m.p"}}));
  choose("source-fromGrid", "Not mapped");
  // Removing the last binding leaves an empty object in the record, not a missing key.
  EXPECT_EQ(saved("flow")["fieldBindings"], Json::object());
}

// Two gaps in one set-up: a project without the solar device, and a panel stored without any of
// its optional keys.
TEST_F(PowerFlowPanelFormTest,
       WithoutTheSolarDeviceTheSourcesAreTheModbusDatapointsAndMissingNumbersTheirDefaults) {
  PanelManagers none;
  none.solarDevice = false;
  openPanels(none, Json::array({placedPanel("flow", "power-flow-panel")}));
  select("flow");
  // A panel without its preview numbers shows their defaults.
  EXPECT_EQ(text("production"), "477.9");
  EXPECT_EQ(text("consuming"), "159.02");
  EXPECT_EQ(text("from-grid"), "182.31");
  EXPECT_EQ(text("to-grid"), "82.64");
  // The list is compared whole and in order: "Not mapped" first, then the Modbus values, with no
  // solar entry left.
  EXPECT_EQ(entries("source-toGrid"),
            (QStringList{"Not mapped", "Modbus RTU: Meter - Voltage L1", "Modbus RTU: Meter - Power",
                         "Modbus TCP: Inverter - Energy"}));
}

TEST_F(PowerFlowPanelFormTest, StoredValuesOutsideTheOptionsAreShownAndKept) {
  openPanels({}, Json::array({placedPanel("flow", "power-flow-panel",
                                          {{"fieldBindings", {{"consuming", "system:modbus:gone.power"}}},
                                           {"powerFlowUnit", "MW"},
                                           {"powerFlowView", "decade"}})}));
  // Taken before the panel is selected, so a correction made while the form fills would show as a
  // difference.
  const std::string before = bytes();
  select("flow");
  EXPECT_EQ(choice("source-consuming"), "system:modbus:gone.power (not found)");
  EXPECT_EQ(choice("source-unit"), "MW");
  EXPECT_EQ(choice("view"), "decade");
  EXPECT_FALSE(state.isDirty);
  EXPECT_EQ(bytes(), before);
  // Editing the unit must replace "MW" alone. The binding to the missing datapoint is still in the
  // record afterwards.
  choose("source-unit", "Kilowatts (kW)");
  EXPECT_EQ(saved("flow")["powerFlowUnit"], "kW");
  EXPECT_EQ(saved("flow")["fieldBindings"], (Json{{"consuming", "system:modbus:gone.power"}}));
}

// As a typed value, bad input counts as 0 and not as the field's default: "nan" in to-grid stores
// 0, although a panel without that key shows 82.64.
TEST_F(PowerFlowPanelFormTest, PreviewNumbersFallBackToZeroAndStayAtLeastZero) {
  struct Case {
    const char* field;
    const char* key;
    const char* typed;
    double stored;
  };
  // The rows share one panel and run in order. "abc" follows 1200.5 in the same field, so its 0
  // must really have been written over the earlier number.
  const Case cases[] = {
      {"production", "powerFlowProductionPower", "1200.5", 1200.5},
      {"production", "powerFlowProductionPower", "abc", 0},
      {"consuming", "powerFlowConsumingPower", "-5", 0},
      {"from-grid", "powerFlowFromGridPower", "inf", 0},
      {"to-grid", "powerFlowToGridPower", "nan", 0},
      {"to-grid", "powerFlowToGridPower", "", 0},
      {"to-grid", "powerFlowToGridPower", "82", 82},
  };
  openPanels({}, Json::array({placedPanel("flow", "power-flow-panel")}));
  select("flow");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " \"" + c.typed + "\"");
    paste(c.field, c.typed);
    settle();
    // The field keeps the typed text even where the stored number differs, as with "-5" and 0.
    EXPECT_EQ(text(c.field), c.typed);
    EXPECT_DOUBLE_EQ(saved("flow")[c.key].get<double>(), c.stored);
  }
}

}  // namespace power_flow_panel_form_test
