// The power flow manager's form: the defaults as shown, the number fields' rules, each signal card
// keeping its own slot while rows appear and disappear, the protocol switch keeping the addresses,
// the chips' order, values outside the options kept, the save rules, the loads button, help, and the
// form in the pane of the Server tree.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "document/EditorShellPageState.h"
#include "support/RichProjectFixture.h"
#include "support/TempHome.h"
#include "support/WaitUntil.h"
#include "views/PowerFlowManagerFormFixture.h"
#include "views/controls/ToggleSwitch.h"
#include "views/inspector/PropertiesPane.h"

namespace power_flow_manager_form_test {

using namespace orbisane;
using orbisane::testing::readBytes;

namespace {

// Adds nothing of its own and only gives these tests their suite name. The fixture's open, type,
// choose and held do the work: open shows a record built from the given values, type and choose
// act on a control, and held and saved are compared as the record in memory and the one in the
// file. Note the two ways of naming: named() takes a whole object name, while line, box, shown,
// type and choose take the short one, which full() completes.
class PowerFlowFormTest : public orbisane::testing::PowerFlowManagerForm {};

// Used by the pane test alone, which looks the cards up by name. findChild also returns hidden
// widgets, so the three battery cards count whether or not the battery is on.
const char* const kCards[] = {"grid-consumed-power",    "grid-consumed-energy",  "grid-exported-energy",
                              "solar-production-power", "solar-produced-energy", "battery-state-of-charge",
                              "battery-stored-energy",  "battery-flow-power"};

// Reads the whole form before checking unchanged(), so a default that was written to the record
// merely by being shown would fail here.
TEST_F(PowerFlowFormTest, TheDefaultsAsShown) {
  open();
  EXPECT_FALSE(named<views::ToggleSwitch>("power-flow-manager-properties-enabled")->isChecked());
  EXPECT_EQ(line("properties-label")->text(), "Power Flow Manager");
  EXPECT_EQ(line("properties-balancing-limit")->text(), "0");
  EXPECT_EQ(named<QLabel>("power-flow-manager-properties-load-balancing-text")->text(), "Off");
  // Power signals are in W and energy signals in kWh. The battery cards are left out because they
  // are hidden while the battery is off.
  const std::vector<std::pair<std::string, QString>> units = {{"grid-consumed-power", "W"},
                                                              {"grid-consumed-energy", "kWh"},
                                                              {"grid-exported-energy", "kWh"},
                                                              {"solar-production-power", "W"},
                                                              {"solar-produced-energy", "kWh"}};
  for (const auto& [card, unit] : units) {
    SCOPED_TRACE(card);
    EXPECT_TRUE(shown(card + "-group-address"));
    EXPECT_EQ(box(card + "-protocol")->currentText(), "KNX");
    EXPECT_EQ(line(card + "-unit")->text(), unit);
    // A card shows the address field of its chosen protocol, so with KNX the group address is
    // visible and the topic is not.
    EXPECT_FALSE(shown(card + "-mqtt-topic"));
  }
  // With the generic source there is no inverter to address, hence the two hidden rows checked
  // next. The port test below shows the port row appearing once a brand is picked.
  EXPECT_EQ(box("properties-solar-source")->currentText(), "Generic protocol source");
  EXPECT_FALSE(shown("properties-inverter-ip"));
  EXPECT_FALSE(shown("properties-inverter-port"));
  EXPECT_EQ(named<QLabel>("power-flow-manager-properties-battery-enabled-text")->text(), "Off");
  EXPECT_FALSE(shown("properties-battery-state-of-charge"));
  // A fresh record has all five sections and all five time ranges switched on.
  for (const char* chip :
       {"sections-home", "sections-solar", "sections-grid", "sections-battery", "sections-loads",
        "time-ranges-now", "time-ranges-day", "time-ranges-week", "time-ranges-month", "time-ranges-year"}) {
    EXPECT_TRUE(named<QPushButton>(full(std::string("properties-") + chip).c_str())->isChecked()) << chip;
  }
  EXPECT_EQ(named<QPushButton>("power-flow-manager-properties-configure-loads")->text(),
            "Configure Loads (0)");
  EXPECT_TRUE(unchanged());
}

// Two things are checked apart: the field keeps what was typed, even nonsense, while the record
// gets a usable number.
TEST_F(PowerFlowFormTest, TheBalancingLimitKeepsItsTextAndStoresARealOfZeroOrMore) {
  struct Case {
    const char* typed;
    double stored;
  };
  // Negative input is raised to 0. Text that is no number, the words for infinity and
  // not-a-number, and 1e999, which is too large for a double, are stored as 0 too.
  const Case cases[] = {{"1500.5", 1500.5}, {"abc", 0}, {"-5", 0},    {"", 0},
                        {"inf", 0},         {"nan", 0}, {"1e999", 0}, {"3000", 3000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // Each case starts again from 2499.5. The default is 0, so starting from the default could not
    // tell a stored 0 from an edit that was ignored.
    open(Json{{"balancingLimitW", 2499.5}});
    // The field rounds for display: 2499.5 is shown as 2500.
    EXPECT_EQ(line("properties-balancing-limit")->text(), "2500");
    type("properties-balancing-limit", c.typed);
    EXPECT_EQ(line("properties-balancing-limit")->text(), c.typed);
    EXPECT_EQ(held()["balancingLimitW"].get<double>(), c.stored);
  }
}

// Distinguishes two kinds of bad input: a whole number out of range goes to the nearer end,
// anything else goes back to 502.
TEST_F(PowerFlowFormTest, ThePortOfAnInverterFallsBackAndIsClamped) {
  struct Case {
    const char* typed;
    int stored;
  };
  // Whole numbers are held to 1 to 65535, so 0 and -3 become 1 and 70000 becomes 65535. 12.5 is
  // not whole, so it is treated like "abc" and gives 502 rather than 12.
  const Case cases[] = {{"0", 1},      {"70000", 65535}, {"abc", 502}, {"", 502},
                        {"12.5", 502}, {"8080", 8080},   {"-3", 1},    {"65535", 65535}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    open();
    // The port row exists on screen only for an inverter source, so one must be chosen before
    // typing. The picker shows "SMA" but the record holds "sma".
    choose("properties-solar-source", "SMA");
    EXPECT_EQ(held()["solar"]["source"], "sma");
    ASSERT_TRUE(shown("properties-inverter-port"));
    EXPECT_EQ(line("properties-inverter-ip")->text(), "");
    EXPECT_EQ(line("properties-inverter-port")->text(), "502");
    type("properties-inverter-port", c.typed);
    EXPECT_EQ(line("properties-inverter-port")->text(), c.typed);
    EXPECT_EQ(held()["solar"]["inverterPort"], c.stored);
  }
}

// Mixes edits with row changes above and below the edited cards, then compares both the fields and
// the record. A card tied to its position instead of its own signal would show or store a
// neighbour's value.
TEST_F(PowerFlowFormTest, EachCardKeepsItsOwnSlotWhileRowsAppearAndDisappear) {
  open();
  type("grid-consumed-power-group-address", "1/2/3");
  type("solar-produced-energy-unit", "MWh");
  // This text is stored as 0, so finding "abc" again at the end shows that the field was not
  // refilled from the record when rows changed.
  type("properties-balancing-limit", "abc");
  named<views::ToggleSwitch>("power-flow-manager-properties-battery-enabled")->click();
  for (const char* card : {"battery-state-of-charge", "battery-stored-energy", "battery-flow-power"})
    EXPECT_TRUE(shown(std::string("properties-") + card)) << card;
  type("battery-stored-energy-unit", "Wh");
  // An inverter source brings in the address rows, and going back to the generic source hides them
  // again. The last choice, SolarEdge, brings them back and must show the address typed under
  // Fronius API.
  choose("properties-solar-source", "Fronius API");
  type("properties-inverter-ip", " 10.0.0.9 ");
  type("solar-production-power-group-address", "1/1/2");
  choose("properties-solar-source", "Generic protocol source");
  // The second click switches the battery off and hides its cards, including the one whose unit
  // was just changed to Wh.
  named<views::ToggleSwitch>("power-flow-manager-properties-battery-enabled")->click();
  EXPECT_FALSE(shown("properties-battery-stored-energy"));
  choose("properties-solar-source", "SolarEdge");

  EXPECT_EQ(line("grid-consumed-power-group-address")->text(), "1/2/3");
  EXPECT_EQ(line("solar-produced-energy-unit")->text(), "MWh");
  EXPECT_EQ(line("solar-production-power-group-address")->text(), "1/1/2");
  EXPECT_EQ(line("battery-stored-energy-unit")->text(), "Wh");
  // The spaces around the address survive in the field and, further down, in the record: nothing
  // trims them.
  EXPECT_EQ(line("properties-inverter-ip")->text(), " 10.0.0.9 ");
  EXPECT_EQ(line("properties-balancing-limit")->text(), "abc");
  const Json block = held();
  EXPECT_EQ(block["grid"]["consumedPower"]["groupAddress"], "1/2/3");
  // The neighbour of the edited card still has an empty address, so the typed one went to a single
  // signal.
  EXPECT_EQ(block["grid"]["consumedEnergy"]["groupAddress"], "");
  EXPECT_EQ(block["solar"]["producedEnergy"]["unit"], "MWh");
  EXPECT_EQ(block["solar"]["productionPower"]["groupAddress"], "1/1/2");
  EXPECT_EQ(block["solar"]["inverterIp"], " 10.0.0.9 ");
  EXPECT_EQ(block["battery"]["enabled"], false);
  EXPECT_EQ(block["battery"]["storedEnergy"]["unit"], "Wh") << "a hidden card keeps its signal";
  // The unedited battery card keeps its default unit, unaffected by the Wh typed into the card
  // before it.
  EXPECT_EQ(block["battery"]["flowPower"]["unit"], "W");
}

// Each protocol has an address key of its own in the signal, so changing the protocol changes
// which field is visible and leaves the other addresses stored.
TEST_F(PowerFlowFormTest, SwitchingTheProtocolKeepsEveryAddress) {
  open();
  const std::string card = "grid-exported-energy";
  type(card + "-group-address", "1/1/1");
  choose(card + "-protocol", "MQTT");
  EXPECT_FALSE(shown(card + "-group-address"));
  EXPECT_TRUE(shown(card + "-mqtt-topic"));
  type(card + "-mqtt-topic", "home/grid/export");
  choose(card + "-protocol", "Modbus");
  type(card + "-modbus-register", "40071");
  choose(card + "-protocol", "Gewiss");
  type(card + "-gewiss-address", "G-12");
  choose(card + "-protocol", "KNX");
  EXPECT_EQ(line(card + "-group-address")->text(), "1/1/1");
  choose(card + "-protocol", "MQTT");
  EXPECT_EQ(line(card + "-mqtt-topic")->text(), "home/grid/export");
  // Comparing the whole object also catches a lost or an added key. The protocol is "mqtt", the
  // last one chosen, and the unit is still the default because it was never edited.
  const Json signal = held()["grid"]["exportedEnergy"];
  EXPECT_EQ(signal, (Json{{"protocol", "mqtt"},
                          {"groupAddress", "1/1/1"},
                          {"modbusRegister", "40071"},
                          {"mqttTopic", "home/grid/export"},
                          {"gewissAddress", "G-12"},
                          {"unit", "kWh"}}));
}

TEST_F(PowerFlowFormTest, TheChipsAppendAtTheEndRemoveEveryOccurrenceAndKeepOtherValues) {
  // "solar" stands in the list twice and "weather" has no chip. One click must take out both
  // copies of the first and leave the second alone.
  open(Json{{"dashboardSections", Json::array({"home", "solar", "grid", "solar", "weather"})}});
  named<QPushButton>("power-flow-manager-properties-sections-solar")->click();
  EXPECT_EQ(held()["dashboardSections"], Json::array({"home", "grid", "weather"}));
  // Switching the chip on again does not restore its old place: "solar" was second and now comes
  // last, after the unknown "weather".
  named<QPushButton>("power-flow-manager-properties-sections-solar")->click();
  EXPECT_EQ(held()["dashboardSections"], Json::array({"home", "grid", "weather", "solar"}));
  // The record was opened without ranges, so all five chips start on. Five clicks switch them all
  // off and must store an empty list, not fall back to the default.
  for (const char* range : {"now", "day", "week", "month", "year"})
    named<QPushButton>(full(std::string("properties-time-ranges-") + range).c_str())->click();
  EXPECT_EQ(held()["dashboardRanges"], Json::array());
}

// Displaying an unknown value must not correct it. It is replaced only when the user picks another
// entry for that same field.
TEST_F(PowerFlowFormTest, ValuesOutsideTheOptionsShowAsThemselvesAndStayUntilPicked) {
  // Two kinds of odd protocol are covered: an unknown word is shown as it is, while an empty one
  // is shown as KNX together with the group address field. The port 70000 lies above the limit
  // that typing enforces.
  open(Json{{"grid", Json{{"consumedPower", Json{{"protocol", "zigbee"}, {"groupAddress", "1/1/1"}}},
                          {"consumedEnergy", Json{{"protocol", ""}}}}},
            {"solar", Json{{"source", "victron"}, {"inverterPort", 70000}}},
            {"battery", Json{{"enabled", false}, {"flowPower", Json{{"protocol", "bacnet"}}}}}});
  EXPECT_EQ(box("grid-consumed-power-protocol")->currentText(), "zigbee");
  EXPECT_EQ(box("grid-consumed-energy-protocol")->currentText(), "KNX");
  EXPECT_TRUE(shown("grid-consumed-energy-group-address"));
  EXPECT_EQ(box("properties-solar-source")->currentText(), "victron");
  EXPECT_EQ(line("properties-inverter-port")->text(), "70000");
  EXPECT_TRUE(unchanged());
  // The battery was off when the form opened, so its card appears only now. Filling the picker
  // with "bacnet" at this moment must not write another protocol to the record.
  named<views::ToggleSwitch>("power-flow-manager-properties-battery-enabled")->click();
  EXPECT_EQ(box("battery-flow-power-protocol")->currentText(), "bacnet");
  settle();
  EXPECT_EQ(held()["battery"]["flowPower"]["protocol"], "bacnet");
  EXPECT_EQ(held()["grid"]["consumedPower"]["protocol"], "zigbee");
  // A real pick replaces the unknown word, and the group address stored beside it stays.
  choose("grid-consumed-power-protocol", "KNX");
  EXPECT_EQ(held()["grid"]["consumedPower"]["protocol"], "knx");
  EXPECT_EQ(line("grid-consumed-power-group-address")->text(), "1/1/1");
}

// Covers both ways to the file: ordinary edits wait for the delay, while the service's own switch
// writes immediately and takes waiting edits along.
TEST_F(PowerFlowFormTest, SwitchingTheServiceSavesAtOnceAndEverythingElseAfterTheAutosaveDelay) {
  open(Json{{"label", "Flows"}});
  state.autosaveDelayMs = 50;
  type("properties-label", "Energy");
  named<views::ToggleSwitch>("power-flow-manager-properties-load-balancing")->click();
  // Read straight after the two edits, before the delay has passed, so the file must still hold
  // its earlier bytes.
  EXPECT_EQ(readBytes(file), fileBefore);
  EXPECT_TRUE(state.isDirty);
  ORBISANE_WAIT_UNTIL(!state.isDirty);
  EXPECT_EQ(saved()["label"], "Energy");
  EXPECT_EQ(saved()["loadBalancingEnabled"], true);

  // Ten minutes is far longer than the test runs, so the write that follows can only come from the
  // switch and not from the autosave.
  state.autosaveDelayMs = 600'000;
  type("grid-consumed-power-unit", "kW");
  named<views::ToggleSwitch>("power-flow-manager-properties-enabled")->click();
  EXPECT_FALSE(state.isDirty);
  EXPECT_EQ(saved()["enabled"], true);
  // The unit was edited before the switch was clicked, and is written in the same save.
  EXPECT_EQ(saved()["grid"]["consumedPower"]["unit"], "kW");
}

// Stands in for the dialog: the request caught in loadsAsked is checked, then its callback is
// called by hand with a longer list.
TEST_F(PowerFlowFormTest, TheLoadsButtonHandsTheLoadsAndStoresEachNewListOnTheRecordAsPressed) {
  open(Json{{"label", "Flows"}, {"loads", Json::array({Json{{"id", "load-1"}, {"name", "Boiler"}}})}});
  EXPECT_EQ(named<QPushButton>("power-flow-manager-properties-configure-loads")->text(),
            "Configure Loads (1)");
  QTest::mouseClick(named("power-flow-manager-properties-configure-loads"), Qt::LeftButton);
  ASSERT_TRUE(loadsAsked.has_value());
  ASSERT_EQ(loadsAsked->items.size(), 1U);
  EXPECT_EQ(loadsAsked->items[0].name(), "Boiler");
  EXPECT_EQ(loadsAsked->knxGroupAddresses.size(), 2U);
  std::vector<LoadItem> loads = loadsAsked->items;
  loads.push_back(createLoadItem(loads));
  state.autosaveDelayMs = 50;
  // The callback takes the complete new list, not just the added load. The form updates its count
  // from 1 to 2 and the record in memory at once, but the file waits like any ordinary edit.
  loadsAsked->onChanged(loads);
  EXPECT_EQ(named<QPushButton>("power-flow-manager-properties-configure-loads")->text(),
            "Configure Loads (2)");
  EXPECT_EQ(held()["loads"][1]["name"], "Managed load");
  // Storing the loads must leave the rest of the record as it was.
  EXPECT_EQ(held()["label"], "Flows");
  EXPECT_EQ(readBytes(file), fileBefore);
  ORBISANE_WAIT_UNTIL(!state.isDirty);
  EXPECT_EQ(saved()["loads"].size(), 2U);
}

TEST_F(PowerFlowFormTest, PressingAControlShowsItsHelp) {
  // Battery on and an inverter source, because the table below presses rows that are hidden
  // otherwise.
  open(Json{{"battery", Json{{"enabled", true}}}, {"solar", Json{{"source", "sma"}}}});
  struct HelpCase {
    const char* control;
    const char* title;
    const char* textStart;
  };
  // A field inside a group answers with the group's help: the unit field gives its card's title,
  // and the port gives the one for the whole inverter address. Texts are compared by their
  // beginning only.
  const HelpCase cases[] = {
      {"properties-enabled", "Enabled", "Click any field below"},
      {"properties-label", "Label", "This service's own name, shown in the Server tree."},
      {"properties-balancing-limit", "Balancing Limit", "The grid import or export"},
      {"properties-load-balancing", "Automatic Load Priority Control", "When on, balancing"},
      {"properties-grid-consumed-power", "Grid Consumed Power",
       "The live signal reporting power currently drawn"},
      {"grid-exported-energy-unit", "Grid Exported Energy",
       "The live signal reporting cumulative energy exported"},
      {"properties-solar-source", "Solar Source", "Which inverter integration"},
      {"properties-inverter-port", "Solar Inverter Address", "The inverter's own IP address and port"},
      {"properties-solar-produced-energy", "Solar Produced Energy",
       "The live signal reporting cumulative energy produced"},
      {"properties-battery-enabled", "Battery Storage Enabled", "Whether this project has a battery"},
      {"properties-battery-flow-power", "Battery Charge or Discharge Power",
       "The live signal reporting the battery's own charge"},
      {"properties-sections", "Dashboard Sections", "Which sections"},
      {"properties-time-ranges", "Dashboard Time Ranges", "Which time ranges"},
      {"properties-configure-loads", "Configure Loads", "The loads this service manages"},
  };
  for (const HelpCase& c : cases) {
    SCOPED_TRACE(c.control);
    // Emptied for each case, so the help left by the previous control cannot pass for this one's.
    helps.clear();
    QWidget* control = named(full(c.control).c_str());
    ASSERT_NE(control, nullptr);
    QTest::mousePress(control, Qt::LeftButton, {}, QPoint(4, 4));
    QTest::mouseRelease(control, Qt::LeftButton, {}, QPoint(4, 4));
    ASSERT_FALSE(helps.empty());
    EXPECT_EQ(helps.back().title, c.title);
    EXPECT_TRUE(helps.back().text.startsWith(c.textStart)) << helps.back().text.toStdString();
  }
  // The last case presses and releases the Configure Loads button, which counts as a click and
  // leaves a request behind. It is dropped here, along with the callback it holds.
  loadsAsked.reset();
}

// Goes through the real pane instead of the fixture, to prove that selecting the node in the tree
// leads to this form.
TEST(PowerFlowFormInThePane, TheServerTreesNodeShowsTheForm) {
  orbisane::testing::TempHome home;
  document::EditorShellPageState state{false};
  // Declared after state, which it is built on, so it is destroyed first.
  views::inspector::PropertiesPane pane{state, [](const forms::ReportedHelp&) {}};
  state.openProjectMap(orbisane::testing::richProjectMap(), home.path() / "villa.json");
  pane.showSelection({"internal-service:power-flow-manager", std::nullopt, std::nullopt});
  ASSERT_NE(pane.currentForm(), nullptr);
  EXPECT_EQ(pane.currentFormKey(), "power-flow-manager-properties");
  for (const char* card : kCards) {
    EXPECT_NE(pane.currentForm()->findChild<QWidget*>(QString("power-flow-manager-properties-") + card),
              nullptr)
        << card;
  }
  EXPECT_NE(pane.currentForm()->findChild<QPushButton*>("power-flow-manager-properties-configure-loads"),
            nullptr);
  // The pane must not have fallen back to its placeholder form.
  EXPECT_EQ(pane.currentForm()->findChild<QLabel*>("placeholder-form-title"), nullptr);
}

}  // namespace

}  // namespace power_flow_manager_form_test
