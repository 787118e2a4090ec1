// The generator, generic UPS and generic solar panels' own fields in the real pane: the rows each
// phase type shows with hidden bindings kept in the file, capacities at and beyond their bounds, the
// description stored only when edited, the option texts, and a stale binding shown as "Not mapped".
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "models/PanelReadout.h"
#include "views/GenericPanelFormFixture.h"

namespace generic_panel_fields_form_test {

using namespace orbisane;
using orbisane::testing::PanelManagers;
using orbisane::testing::placedPanel;

namespace {

class GenericPanelFieldsFormTest : public orbisane::testing::DashboardPanelFormTest {
 protected:
  // Goes through the panel's full list of readouts and counts those whose row is on show, so rows
  // hidden by the phase type lower the result.
  int shownBindingRows(PanelReadouts readouts) const {
    int count = 0;
    for (const PanelReadout& readout : readouts)
      count += shown("field-" + std::string(readout.fieldKey)) ? 1 : 0;
    return count;
  }
};

}  // namespace

TEST_F(GenericPanelFieldsFormTest, ThePhaseTypeShowsItsRowsAndHiddenBindingsStayInTheFile) {
  // Both panels get the same two bindings, and the file must hold exactly these whichever rows are
  // on show.
  const Json bound = {{"outputVoltageL2", "system:modbus:m.p"}, {"mode", "system:modbus:inverter.energy"}};
  openPanels({}, Json::array({placedPanel("ups", "ups-generic-panel", {{"fieldBindings", bound}}),
                              placedPanel("meter", "energy-meter", {{"fieldBindings", bound}})}));
  struct Case {
    const char* id;
    const char* stem;
    PanelReadouts readouts;
    const char* chosen;  // the phase type's entry
    int rows;
  };
  // The order matters, because the panels are opened once and keep their phase type from case to
  // case. The UPS goes from 15 rows to 23 and back to 15, and the meter from 16 to 10. Returning
  // to single-phase shows that switching twice loses no binding.
  const Case cases[] = {
      {"ups", "ups-generic-panel-properties", upsGenericPanelReadouts(), "Single-phase output", 15},
      {"ups", "ups-generic-panel-properties", upsGenericPanelReadouts(), "Three-phase output", 23},
      {"ups", "ups-generic-panel-properties", upsGenericPanelReadouts(), "Single-phase output", 15},
      {"meter", "energy-meter-properties", energyMeterReadouts(), "Three-phase meter", 16},
      {"meter", "energy-meter-properties", energyMeterReadouts(), "Single-phase meter", 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.id) + " " + c.chosen);
    stem = c.stem;
    select(c.id);
    // Chooses only when the entry is not already shown, so the first case of each panel checks the
    // default as it stands.
    if (choice("phase-type") != c.chosen) choose("phase-type", c.chosen);
    EXPECT_EQ(shownBindingRows(c.readouts), c.rows);
    EXPECT_EQ(saved(c.id)["fieldBindings"], bound);
  }
  EXPECT_EQ(saved("ups")["phaseType"], "single");
  EXPECT_EQ(saved("meter")["phaseType"], "single");
}

TEST_F(GenericPanelFieldsFormTest, MissingPhaseTypesShowTheirDefaultAndStoreNothing) {
  // The defaults differ: a UPS without the key counts as single-phase and a meter as three-phase.
  // An unknown value such as "split" is shown as it is, but gets the UPS's 15 single-phase rows.
  openPanels({}, Json::array({placedPanel("ups", "ups-generic-panel"), placedPanel("meter", "energy-meter"),
                              placedPanel("odd", "ups-generic-panel", {{"phaseType", "split"}})}));
  stem = "ups-generic-panel-properties";
  select("ups");
  EXPECT_EQ(choice("phase-type"), "Single-phase output");
  EXPECT_EQ(shownBindingRows(upsGenericPanelReadouts()), 15);
  select("odd");
  EXPECT_EQ(choice("phase-type"), "split");
  EXPECT_EQ(shownBindingRows(upsGenericPanelReadouts()), 15);
  stem = "energy-meter-properties";
  select("meter");
  EXPECT_EQ(choice("phase-type"), "Three-phase meter");
  EXPECT_EQ(shownBindingRows(energyMeterReadouts()), 16);
  // Selecting a panel must not write the default it shows, or merely looking at it would change
  // the project.
  EXPECT_FALSE(saved("ups").contains("phaseType"));
  EXPECT_EQ(saved("odd")["phaseType"], "split");
  EXPECT_FALSE(saved("meter").contains("phaseType"));
}

TEST_F(GenericPanelFieldsFormTest, CapacitiesKeepTheTypedTextAndStoreTheClampedNumber) {
  // The field keeps what was typed, while the stored number is brought into range. For the
  // generator, "0" becomes 1 and "7000" becomes 5000. Text that is no finite number, such as "",
  // "abc", "inf" or "1e999", stores the default of 15.
  struct Case {
    const char* type;
    const char* key;
    const char* typed;
    double stored;
  };
  // Cases for one panel build on each other: "7000" stores 5000 just before "" is tried, so the 15
  // that follows must be the default and not the last good value. The UPS and solar panels have a
  // lower bound of 0.5 and defaults of 12 and 10. A solar value of 5000 lies on the upper bound
  // and passes unchanged.
  const Case cases[] = {
      {"generator-panel", "generatorCapacityKw", "0", 1},
      {"generator-panel", "generatorCapacityKw", "7000", 5000},
      {"generator-panel", "generatorCapacityKw", "", 15},
      {"generator-panel", "generatorCapacityKw", "abc", 15},
      {"generator-panel", "generatorCapacityKw", "inf", 15},
      {"generator-panel", "generatorCapacityKw", "1e999", 15},
      {"generator-panel", "generatorCapacityKw", "22.5", 22.5},
      {"ups-generic-panel", "upsCapacityKw", "0", 0.5},
      {"ups-generic-panel", "upsCapacityKw", "9000", 5000},
      {"ups-generic-panel", "upsCapacityKw", "", 12},
      {"ups-generic-panel", "upsCapacityKw", "NaN", 12},
      {"solar-generic-panel", "solarCapacityKw", "0.2", 0.5},
      {"solar-generic-panel", "solarCapacityKw", "", 10},
      {"solar-generic-panel", "solarCapacityKw", "5000", 5000},
      {"solar-generic-panel", "solarCapacityKw", "-3", 0.5},
  };
  // Each panel's type doubles as its id, so a case can use one string for the control prefix, the
  // selection and the file lookup.
  openPanels({}, Json::array({placedPanel("generator-panel", "generator-panel"),
                              placedPanel("ups-generic-panel", "ups-generic-panel"),
                              placedPanel("solar-generic-panel", "solar-generic-panel")}));
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " \"" + c.typed + "\"");
    stem = std::string(c.type) + "-properties";
    select(c.type);
    paste("capacity", c.typed);
    settle();
    // The field is not rewritten with the stored number, so someone typing is not interrupted
    // while the text is still out of range.
    EXPECT_EQ(text("capacity"), c.typed);
    EXPECT_DOUBLE_EQ(saved(c.type)[c.key].get<double>(), c.stored);
  }
}

// The counterpart of the typing test: a stored 42.5 is shown without padding, and a panel with no
// stored capacity shows its default.
TEST_F(GenericPanelFieldsFormTest, CapacitiesShowTheStoredNumberOrTheDefault) {
  openPanels({}, Json::array({placedPanel("gen", "generator-panel", {{"generatorCapacityKw", 42.5}}),
                              placedPanel("ups", "ups-generic-panel"),
                              placedPanel("solar", "solar-generic-panel")}));
  stem = "generator-panel-properties";
  select("gen");
  EXPECT_EQ(text("capacity"), "42.5");
  stem = "ups-generic-panel-properties";
  select("ups");
  EXPECT_EQ(text("capacity"), "12");
  stem = "solar-generic-panel-properties";
  select("solar");
  EXPECT_EQ(text("capacity"), "10");
}

TEST_F(GenericPanelFieldsFormTest, ThePanelDescriptionIsStoredOnlyOnceEdited) {
  openPanels({}, Json::array({placedPanel("solar", "solar-generic-panel")}));
  stem = "solar-generic-panel-properties";
  select("solar");
  // "2 strings" is only a displayed default. The file has no such key until the text is edited.
  EXPECT_EQ(text("panel-description"), "2 strings");
  EXPECT_FALSE(saved("solar").contains("panelDescription"));
  paste("panel-description", "3 strings");
  settle();
  EXPECT_EQ(saved("solar")["panelDescription"], "3 strings");
}

// The lists have a fixed order: "Not mapped", then the manager's readings, then the three Modbus
// datapoints. Indices follow from that: with 11 solar readings, entries 1 to 11 are the manager's
// and 12 to 14 are Modbus.
TEST_F(GenericPanelFieldsFormTest, TheOptionTextsFollowTheManagersAndTheDevices) {
  PanelManagers unlabelled;
  // With an empty label the entries still name the manager's device, as "Solar".
  unlabelled.solarLabel = "";
  unlabelled.gensetDriver = "deepsea";
  openPanels(unlabelled,
             Json::array({placedPanel("solar", "solar-generic-panel"), placedPanel("gen", "generator-panel"),
                          placedPanel("ups", "ups-generic-panel")}));
  stem = "solar-generic-panel-properties";
  select("solar");
  const QStringList solar = entries("field-irradiance");
  ASSERT_EQ(solar.size(), 1 + 11 + 3);
  EXPECT_EQ(solar[0], "Not mapped");
  EXPECT_EQ(solar[2], "Solar Manager: Solar - AC power");
  EXPECT_EQ(solar[12], "Modbus RTU: Meter - Voltage L1");
  EXPECT_EQ(solar[14], "Modbus TCP: Inverter - Energy");
  stem = "generator-panel-properties";
  select("gen");
  const QStringList genset = entries("field-mode");
  // 40 readings give 44 entries, with the manager's at 1 to 40, so index 17 is the seventeenth
  // reading.
  ASSERT_EQ(genset.size(), 1 + 40 + 3);
  EXPECT_EQ(genset[1], "Genset Manager: Genset Manager - Mode");
  EXPECT_EQ(genset[17], "Genset Manager: Genset Manager - Coolant temperature (degC)");
  stem = "ups-generic-panel-properties";
  select("ups");
  const QStringList ups = entries("field-loadPowerTotal");
  // 14 readings give 18 entries. Index 13 is the last but one of the manager's, just ahead of the
  // Modbus entries at 15 to 17.
  ASSERT_EQ(ups.size(), 1 + 14 + 3);
  EXPECT_EQ(ups[13], "UPS Manager: UPS Manager - Output active power");
}

TEST_F(GenericPanelFieldsFormTest, AStaleBindingShowsNotMappedAndStaysUntilPicked) {
  // The binding names a datapoint that no device offers. The row can only show "Not mapped", but
  // the stored id must survive until the user decides about that very row.
  openPanels({}, Json::array({placedPanel("gen", "generator-panel",
                                          {{"fieldBindings", {{"speed", "system:modbus:gone.rpm"}}}})}));
  stem = "generator-panel-properties";
  select("gen");
  EXPECT_EQ(choice("field-speed"), "Not mapped");
  EXPECT_EQ(saved("gen")["fieldBindings"], (Json{{"speed", "system:modbus:gone.rpm"}}));
  // An edit of another row adds its own key and leaves the stale one, so the map is changed and
  // not rebuilt from what the rows show.
  choose("field-frequency", "Modbus RTU: Meter - Power");
  EXPECT_EQ(saved("gen")["fieldBindings"],
            (Json{{"speed", "system:modbus:gone.rpm"}, {"frequency", "system:modbus:m.p"}}));
  // The row already reads "Not mapped", yet picking that entry counts as a choice: the key is
  // removed and not stored as an empty string.
  choose("field-speed", "Not mapped");
  EXPECT_EQ(saved("gen")["fieldBindings"], (Json{{"frequency", "system:modbus:m.p"}}));
}

TEST_F(GenericPanelFieldsFormTest, APressShowsTheHelpOfTheFieldsTitle) {
  openPanels(
      {}, Json::array({placedPanel("gen", "generator-panel"), placedPanel("solar", "solar-generic-panel")}));
  struct Case {
    const char* id;
    const char* stem;
    const char* suffix;
    const char* title;
    const char* textStart;  // the beginning of the text shown; the general text for a row without one
  };
  const Case cases[] = {
      {"gen", "generator-panel-properties", "capacity", "Capacity (kW)", "The generator's rated capacity"},
      {"gen", "generator-panel-properties", "auto-map", "Auto-map to Genset Manager", "Fills every field"},
      {"gen", "generator-panel-properties", "field-speed", "Speed",
       "The driver-agnostic sibling of Genset Panel"},
      {"gen", "generator-panel-properties", "label", "Label", "This panel's own name"},
      {"solar", "solar-generic-panel-properties", "field-irradiance", "Irradiance", "A live reading"},
      {"solar", "solar-generic-panel-properties", "field-toGridDaily", "Solar to grid daily",
       "The driver-agnostic sibling of Solar Panel"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.id) + " " + c.suffix);
    stem = c.stem;
    select(c.id);
    // Selecting a panel may report help of its own, so the list is emptied to make sure the report
    // checked below comes from the press.
    helps.clear();
    // A drop-down is pressed on its caption, whose popup would take the next presses.
    QWidget* target = control(c.suffix);
    if (qobject_cast<QComboBox*>(target) != nullptr)
      target = target->parentWidget()->findChild<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(target, nullptr);
    QTest::mousePress(target, Qt::LeftButton);
    ASSERT_FALSE(helps.empty());
    EXPECT_EQ(helps.back().title.toStdString(), c.title);
    // Searching backwards from position 0 can match only at the start, so this is a "begins with"
    // test. A row without a text of its own, such as Speed, falls back on the panel's general
    // text.
    EXPECT_EQ(helps.back().text.toStdString().rfind(c.textStart, 0), 0u) << helps.back().text.toStdString();
  }
}

TEST_F(GenericPanelFieldsFormTest, SizePercentAtZeroOrBelowIsIgnored) {
  openPanels({}, Json::array({placedPanel("solar", "solar-generic-panel")}));
  stem = "solar-generic-panel-properties";
  select("solar");
  struct Case {
    const char* typed;
    double scale;
  };
  // Each value starts from what the one before it stored. "0" and "-20" leave the 1.5 set by
  // "150", whereas "12.5" is not ignored and stores 1.0. "inf" follows 0.8, so its 1.0 is a newly
  // stored value and not a kept one.
  const Case cases[] = {{"150", 1.5}, {"0", 1.5}, {"-20", 1.5}, {"12.5", 1.0}, {"80", 0.8}, {"inf", 1.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    paste("scale", c.typed);
    settle();
    // Even a rejected or replaced entry stays in the field as typed, so the text shown and the
    // stored scale can differ.
    EXPECT_EQ(text("scale"), c.typed);
    EXPECT_DOUBLE_EQ(saved("solar")["scale"].get<double>(), c.scale);
  }
}

}  // namespace generic_panel_fields_form_test
