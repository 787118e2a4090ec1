// The power flow manager's form and its loads dialog together, the dialog kept by the test instead
// of run modally: signals mapped to KNX and Modbus and two loads added reach the saved file, Cancel
// after edits keeps them, and a project whose form and dialog were only opened saves byte for byte as
// before.
#include <gtest/gtest.h>

#include <memory>

#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "views/PowerFlowManagerFormFixture.h"
#include "views/controls/ToggleSwitch.h"
#include "views/energy/PowerFlowLoadsDialog.h"
#include "views/forms/ListForm.h"

namespace power_flow_saved_test {

using namespace orbisane;
using orbisane::testing::childNamed;
using orbisane::testing::readBytes;
using orbisane::testing::typeOver;
using orbisane::views::energy::PowerFlowLoadsDialog;

namespace {

// Adds the step that joins form and dialog: the fixture catches the request from the button, and
// the test builds the real dialog from it.
class PowerFlowSavedTest : public orbisane::testing::PowerFlowManagerForm {
 public:
  // The caller owns the dialog. The tests hold it in an inner block, so it is gone before the file
  // is saved and compared.
  std::unique_ptr<PowerFlowLoadsDialog> openLoads() {
    QTest::mouseClick(named("power-flow-manager-properties-configure-loads"), Qt::LeftButton);
    EXPECT_TRUE(loadsAsked.has_value());
    auto dialog = std::make_unique<PowerFlowLoadsDialog>(*loadsAsked);
    dialog->show();
    settle();
    return dialog;
  }
};

// Edits made in the form and in the dialog must end up in one record and be written by one save.
TEST_F(PowerFlowSavedTest, MappedSignalsAndTwoAddedLoadsAreInTheSavedFile) {
  open();
  type("grid-consumed-power-group-address", "1/1/1");
  choose("solar-production-power-protocol", "Modbus");
  type("solar-production-power-modbus-register", "40083");
  {
    auto loads = openLoads();
    // A newly added load becomes the one being edited, so the name and address typed next go to
    // it. After the second add, typing reaches the second load and the first keeps "Boiler".
    childNamed<QToolButton>(*loads, "power-flow-loads-add")->click();
    typeOver(*loads, "power-flow-load-name", "Boiler");
    typeOver(*loads, "power-flow-load-control-address", "1/1/2");
    childNamed<QToolButton>(*loads, "power-flow-loads-add")->click();
    typeOver(*loads, "power-flow-load-name", "Charger");
    // Above the highest priority, so 99 is stored.
    typeOver(*loads, "power-flow-load-priority", "150");
    QTest::mouseClick(childNamed<QPushButton>(*loads, "power-flow-loads-cancel"), Qt::LeftButton);
  }
  EXPECT_EQ(named<QPushButton>("power-flow-manager-properties-configure-loads")->text(),
            "Configure Loads (2)");
  EXPECT_EQ(readBytes(file), fileBefore) << "the edits wait for the autosave";
  // Writes the waiting edits now instead of letting the test sit through the delay.
  state.autosaveNow();
  const Json stored = saved();
  EXPECT_EQ(stored["grid"]["consumedPower"]["groupAddress"], "1/1/1");
  EXPECT_EQ(stored["solar"]["productionPower"]["protocol"], "modbus");
  EXPECT_EQ(stored["solar"]["productionPower"]["modbusRegister"], "40083");
  ASSERT_EQ(stored["loads"].size(), 2U);
  EXPECT_EQ(stored["loads"][0]["name"], "Boiler");
  EXPECT_EQ(stored["loads"][0]["controlAddress"], "1/1/2");
  EXPECT_EQ(stored["loads"][1]["name"], "Charger");
  EXPECT_EQ(stored["loads"][1]["priority"], 99);
  // Never typed, so this is the value a new load starts with.
  EXPECT_EQ(stored["loads"][1]["nominalPowerW"], 1000.0);
}

TEST_F(PowerFlowSavedTest, OnlyOpeningTheFormAndItsDialogSavesTheProjectUnchanged) {
  // Filled with values that a careless form would tidy up: a null unit, empty and unknown
  // protocols, a port and a priority out of range, a repeated section, a negative power and keys
  // the form does not know. Any of them changed on the way would alter the saved bytes.
  open(Json{
      {"enabled", true},
      {"label", ""},
      {"balancingLimitW", 2499.5},
      {"grid", Json{{"consumedPower", Json{{"protocol", "zigbee"}, {"unit", nullptr}}},
                    {"consumedEnergy", Json{{"protocol", ""}, {"extra", 1}}}}},
      {"solar", Json{{"source", "victron"}, {"inverterPort", 70000}}},
      {"battery", Json{{"enabled", true}, {"flowPower", Json{{"protocol", "bacnet"}}}}},
      {"dashboardSections", Json::array({"weather", "home", "home"})},
      {"dashboardRanges", Json::array()},
      {"loads", Json::array({Json{{"id", "load-1"}, {"protocol", "zigbee"}, {"nominalPowerW", -3}},
                             Json{{"id", "load-2"}, {"protocol", ""}, {"priority", 500}, {"name", ""}},
                             Json{{"id", "load-3"}, {"meteringEnabled", true}, {"nominalPowerW", 1234.5}}})},
      {"extra", "kept"}});
  // Saved once first, so that the comparison is between two files written by the program itself.
  state.saveNow();
  const std::string before = readBytes(file);
  settle();
  EXPECT_FALSE(state.isDirty);
  {
    auto loads = openLoads();
    // Selecting each load in turn puts its odd values through the dialog's fields, where a field
    // that writes back while being filled would change them.
    for (std::size_t i = 0; i < 3; ++i) {
      loads->list().select(i);
      settle();
    }
    QTest::mouseClick(childNamed<QToolButton>(*loads, "power-flow-loads-close"), Qt::LeftButton);
  }
  // Off and on again leaves the same value, but still counts as an edit, so there is something to
  // save.
  named<views::ToggleSwitch>("power-flow-manager-properties-battery-enabled")->click();
  named<views::ToggleSwitch>("power-flow-manager-properties-battery-enabled")->click();
  settle();
  EXPECT_EQ(readBytes(file), before) << "the battery switch waits for the autosave";
  state.autosaveNow();
  // The time of saving differs between two writes and is left out; everything else must match.
  EXPECT_EQ(withoutSaveTime(readBytes(file)), withoutSaveTime(before));
}

// Leaves the dialog through its Save button this time, without an edit, and the out-of-range
// limit, the empty source and the priority of 0 must come through as they were.
TEST_F(PowerFlowSavedTest, AProjectWhoseFormAndDialogWereOnlyShownSavesAsItWould) {
  open(Json{{"balancingLimitW", -0.5},
            {"grid", Json{{"exportedEnergy", Json{{"protocol", "modbus"}, {"modbusRegister", "1"}}}}},
            {"solar", Json{{"source", ""}}},
            {"loads", Json::array({Json{{"id", "load-1"}, {"protocol", "mqtt"}, {"priority", 0}}})}});
  {
    auto loads = openLoads();
    QTest::mouseClick(childNamed<QPushButton>(*loads, "power-flow-loads-save"), Qt::LeftButton);
  }
  expectUnchangedBySaving();
}

}  // namespace

}  // namespace power_flow_saved_test
