// The energy meter's form in the real pane: what a new meter writes when first shown (and that showing
// it again writes nothing), the history source switch keeping the other source's keys, the fields each
// source shows, the history value's choices and a value that is not offered, and the binding rows.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>

#include "views/GenericPanelFormFixture.h"

namespace energy_meter_form_test {

using namespace orbisane;
using orbisane::testing::placedPanel;

namespace {

// Drives the form through the inherited helpers. The tests name controls by short keys such as
// "history-ga", while stem holds the name of this panel's form.
class EnergyMeterFormTest : public orbisane::testing::DashboardPanelFormTest {
 protected:
  void SetUp() override {
    // Names its base explicitly and runs before stem is set.
    SavedDeviceFormPaneTest::SetUp();
    stem = "energy-meter-properties";
  }
  // Reads the saved panel rather than the controls, so assertions through it check what an edit
  // stored.
  Json history(const std::string& id) { return saved(id)["energyHistorySource"]; }
};

// The order matters: the results of shownOf are compared as whole vectors, and each expected list
// follows this order. KNX shows the address and data type, the system source shows the value, and
// both show the mode.
const std::vector<std::string> kHistoryFields = {"history-ga", "history-datatype", "history-value",
                                                 "history-mode"};

}  // namespace

TEST_F(EnergyMeterFormTest, ANewMeterWritesItsSourceAndDataTypeOnceAndNothingMore) {
  openPanels({});
  const std::string id = add("energy-meter");
  state.saveNow();
  // Taken before the panel is selected, because showing the form is what causes the write.
  const Json before = bag(id);
  select(id);
  // Only the history source changed, and only by the keys the shared drop-down reports for an empty
  // value. (The shell keeps the catalogue's 1180 x 900 meter within the page when it takes the change.)
  Json expected = before;
  // Replaces the whole block, so an extra key such as an empty groupAddress or a mode would fail
  // the comparison.
  expected["energyHistorySource"] = {{"source", "knx"}, {"dataType", "1.001"}};
  EXPECT_EQ(bag(id), expected);
  EXPECT_EQ(saved(id)["energyHistorySource"], expected["energyHistorySource"]);
  EXPECT_EQ(shownOf(kHistoryFields),
            (std::vector<std::string>{"history-ga", "history-datatype", "history-mode"}));
  // The lifetime counter is shown although no mode key was written, so the displayed default stays
  // out of the project.
  EXPECT_EQ(choice("history-mode"), "Lifetime counter (compute monthly totals)");
  EXPECT_EQ(text("meter-description"), "3 phase 4 wire");

  // Saving first clears the pending change, so a dirty flag or different bytes afterwards can only
  // come from the second showing.
  state.saveNow();
  const std::string bytesBefore = bytes();
  reselect(id);
  EXPECT_FALSE(state.isDirty);
  EXPECT_EQ(bytes(), bytesBefore);
}

TEST_F(EnergyMeterFormTest, SwitchingTheSourceKeepsTheOtherSourcesKeys) {
  openPanels(
      {},
      Json::array({placedPanel("meter", "energy-meter",
                               {{"energyHistorySource",
                                 {{"source", "knx"}, {"groupAddress", "1/2/3"}, {"dataType", "13.001"}}}})}));
  select("meter");
  EXPECT_EQ(text("history-ga"), "1/2/3");
  EXPECT_EQ(choice("history-datatype"), "DPT 13.001 - Signed 4 byte");
  choose("history-source", "System Value / Modbus RTU");
  // Only source differs from the opened block; the KNX address and data type remain although their
  // fields are now hidden.
  EXPECT_EQ(history("meter"),
            (Json{{"source", "system"}, {"groupAddress", "1/2/3"}, {"dataType", "13.001"}}));
  EXPECT_EQ(shownOf(kHistoryFields), (std::vector<std::string>{"history-value", "history-mode"}));
  // The block has no valueId yet, and the missing key is shown as no mapping.
  EXPECT_EQ(choice("history-value"), "Not mapped");
  choose("history-value", "Modbus TCP: Inverter - Energy");
  choose("history-mode", "Meter already reports it (bind its own \"previous month\" value)");
  // The choice stores the datapoint's id, not its label, and the mode's key, not its sentence.
  EXPECT_EQ(history("meter"), (Json{{"source", "system"},
                                    {"groupAddress", "1/2/3"},
                                    {"dataType", "13.001"},
                                    {"valueId", "system:modbus:inverter.energy"},
                                    {"mode", "previous-month-value"}}));
  choose("history-value", "Not mapped");
  // Here "Not mapped" stores an empty string and keeps the key, unlike the binding rows, which
  // drop theirs.
  EXPECT_EQ(history("meter")["valueId"], "");
  choose("history-source", "KNX");
  EXPECT_EQ(history("meter")["valueId"], "");
  EXPECT_EQ(history("meter")["source"], "knx");
  paste("history-ga", "4/5/6");
  settle();
  EXPECT_EQ(history("meter")["groupAddress"], "4/5/6");
}

TEST_F(EnergyMeterFormTest, TheHistoryValueOffersTheDatapointsAndKeepsOneThatIsGone) {
  openPanels({}, Json::array({placedPanel(
                     "meter", "energy-meter",
                     {{"energyHistorySource",
                       {{"source", "system"}, {"valueId", "system:modbus:old.kwh"}, {"mode", "yearly"}}}})}));
  const std::string before = bytes();
  select("meter");
  // The stored id matches none of the three datapoints, so it is appended as a fifth entry, marked
  // as not found, instead of being replaced.
  EXPECT_EQ(entries("history-value"),
            (QStringList{"Not mapped", "Modbus RTU: Meter - Voltage L1", "Modbus RTU: Meter - Power",
                         "Modbus TCP: Inverter - Energy", "system:modbus:old.kwh (not found)"}));
  EXPECT_EQ(choice("history-value"), "system:modbus:old.kwh (not found)");
  // The stored mode is shown by its raw text and is likewise left unchanged.
  EXPECT_EQ(choice("history-mode"), "yearly");
  // "Not mapped" and the three datapoints make four; the missing id is added only to the drop-down
  // that holds it.
  EXPECT_EQ(entries("field-voltageL1").size(), 4);
  EXPECT_FALSE(state.isDirty);
  EXPECT_EQ(bytes(), before);
}

TEST_F(EnergyMeterFormTest, BindingRowsSetAndRemoveTheirKeys) {
  openPanels(
      {}, Json::array({placedPanel("meter", "energy-meter",
                                   {{"energyHistorySource", {{"source", "knx"}, {"dataType", "9.001"}}}})}));
  select("meter");
  choose("field-totalLoad", "Modbus RTU: Meter - Power");
  choose("field-voltageL3", "Modbus TCP: Inverter - Energy");
  // Compares the whole object, so rows that were not touched must not add empty keys.
  EXPECT_EQ(saved("meter")["fieldBindings"],
            (Json{{"totalLoad", "system:modbus:m.p"}, {"voltageL3", "system:modbus:inverter.energy"}}));
  choose("field-totalLoad", "Not mapped");
  // Clearing one row removes its key and leaves the other binding alone.
  EXPECT_EQ(saved("meter")["fieldBindings"], (Json{{"voltageL3", "system:modbus:inverter.energy"}}));
}

TEST_F(EnergyMeterFormTest, WithoutDevicesEveryBindingOffersOnlyNotMapped) {
  // Uses the plain canvas project instead of openPanels, so there are no datapoints to offer.
  Json map = orbisane::testing::canvasProjectMap();
  map["objects"].push_back(
      placedPanel("meter", "energy-meter", {{"energyHistorySource", {{"source", "system"}}}}));
  open(map);
  select("meter");
  EXPECT_EQ(entries("history-value"), QStringList{"Not mapped"});
  EXPECT_EQ(entries("field-frequency"), QStringList{"Not mapped"});
}

}  // namespace energy_meter_form_test
