// The grid meter's form: the rows by phase type and meter kind, the count line, trimmed addresses,
// bindings over the Modbus devices of all three interfaces, the value formats, values outside the
// options kept, the save rules, help, a project only shown saving unchanged, and the form in the
// pane of the Server tree.
#include <gtest/gtest.h>

#include <string>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "document/EditorShellPageState.h"
#include "support/RichProjectFixture.h"
#include "support/TempHome.h"
#include "support/WaitUntil.h"
#include "views/EngineFormPane.h"
#include "views/controls/ToggleSwitch.h"
#include "views/energy/GridMeterPropertiesForm.h"
#include "views/forms/FormBuilder.h"
#include "views/inspector/PropertiesPane.h"

namespace grid_meter_form_test {

using namespace orbisane;
using orbisane::testing::readBytes;
using orbisane::testing::typeOver;

namespace {

// A null host leaves the key out altogether, as for the serial devices below; the TCP devices pass
// one.
Json device(const char* name, int slave, const char* host, Json datapoints) {
  Json d = Json{{"id", std::string("mb-") + name},
                {"name", name},
                {"slaveId", slave},
                {"datapoints", std::move(datapoints)}};
  if (host != nullptr) d["host"] = host;
  return d;
}

// Starts from an explicit array so that the result is a list whatever the number of names.
Json points(std::initializer_list<const char*> names) {
  Json list = Json::array();
  for (const char* name : names) list.push_back(Json{{"id", std::string("dp-") + name}, {"name", name}});
  return list;
}

// Opens the form on a project built for the case and reads it back through short control names. A
// test calls open() first, then works the controls with choose() and type(), and compares the
// block held in the project or the one saved. The widget helpers look into the current form, so
// they need an open one.
class GridMeterFormTest : public orbisane::testing::EngineFormPane {
 public:
  GridMeterFormTest() : EngineFormPane("gridMeter", "internal-service:grid-meter") {}

  // A null block leaves the gridMeter key out of the project, so the form starts from its
  // defaults. Without devices the three interface keys are missing too, and no datapoint can be
  // offered.
  void open(Json block = nullptr, bool withDevices = true) {
    Json map =
        Json{{"name", "Villa"},
             {"knxGroupAddresses", Json::array({Json{{"address", "0/4/40"}, {"name", "Meter voltage"}}})}};
    if (withDevices) {
      map["rs485"] =
          Json{{"modbusDevices", Json::array({device("Meter", 1, nullptr, points({"Voltage", "Power"}))})}};
      map["rs232"] =
          Json{{"modbusDevices", Json::array({device("Backup", 2, nullptr, points({"Frequency"}))})}};
      // The second TCP device has no datapoints, so it must add no entry to the binding lists.
      map["modbusTcp"] =
          Json{{"modbusDevices", Json::array({device("Inverter", 3, "10.0.0.4", points({"Energy"})),
                                              device("Empty", 4, "10.0.0.5", Json::array())})}};
    }
    if (!block.is_null()) map["gridMeter"] = std::move(block);
    show(std::move(map), "Villa", views::energy::gridMeterPropertiesForm());
  }
  // Three things must hold at once: the dirty flag is clear, the project serialises to the same
  // text as before, and the file has the same bytes. An edit that stored an equal value but still
  // set the flag would therefore fail.
  bool unchanged() {
    settle();
    return !state.isDirty &&
           state.buildProjectJson(*state.project, state.project->gateway()).dump() == heldBefore &&
           readBytes(file) == fileBefore;
  }
  // Both spellings lead to the same widget: "power-unit" and "properties-power-unit" each become
  // "grid-meter-properties-power-unit". Rows such as "address-voltage-l1" get the longer prefix.
  std::string full(const std::string& name) {
    return (name.rfind("properties-", 0) == 0 ? "grid-meter-" : "grid-meter-properties-") + name;
  }
  bool shown(const std::string& name) {
    QWidget* widget = named(full(name).c_str());
    // Visibility is asked relative to the form, so a row counts as shown even when the form's own
    // window is not on screen. A widget that does not exist counts as not shown.
    return widget != nullptr && widget->isVisibleTo(form.get());
  }
  // The caption over a row's control: the first label among the direct children of its row.
  QLabel* captionOf(const std::string& name) {
    // Climbs from the control through its parents and stops at the first one that has a label as a
    // direct child. Searching direct children only keeps a label nested deeper, such as one of
    // another row, from being taken.
    for (QWidget* w = named(full(name).c_str()); w != nullptr; w = w->parentWidget()) {
      if (auto* label = w->findChild<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) return label;
    }
    return nullptr;
  }
  QString countLine() { return named<QLabel>(full("mapped-count").c_str())->text(); }
  QComboBox* box(const std::string& name) { return named<QComboBox>(full(name).c_str()); }
  void choose(const std::string& name, const QString& entry) { pick(full(name).c_str(), entry); }
  void type(const std::string& name, const QString& text) { typeOver(*form, full(name).c_str(), text); }
  // Goes through the whole field table and turns each key into its row name, so voltageL1 with the
  // kind "address" is looked up as "address-voltage-l1". A field whose row is hidden or missing
  // adds nothing.
  int shownRows(const char* kind) {
    int count = 0;
    for (const GridMeterField& field : kGridMeterFields)
      count += shown(std::string(kind) + "-" + forms::kebabCase(field.key)) ? 1 : 0;
    return count;
  }
};

// A three-phase meter has 19 rows and a single-phase one 15, and the count line uses the same
// total. The source decides which kind of row appears, so the other kind must count 0.
TEST_F(GridMeterFormTest, TheRowsFollowThePhaseTypeAndTheMeterKind) {
  struct Case {
    const char* source;
    const char* phaseType;
    int addressRows;
    int bindingRows;
    const char* count;
    const char* header;
  };
  const Case cases[] = {
      {"knx", "three", 19, 0, "0 of 19 mapped", "Group addresses"},
      {"knx", "single", 15, 0, "0 of 15 mapped", "Group addresses"},
      {"modbus", "three", 0, 19, "0 of 19 mapped", "Modbus datapoints"},
      {"modbus", "single", 0, 15, "0 of 15 mapped", "Modbus datapoints"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.source) + " " + c.phaseType);
    open(Json{{"source", c.source}, {"phaseType", c.phaseType}});
    EXPECT_EQ(shownRows("address"), c.addressRows);
    EXPECT_EQ(shownRows("binding"), c.bindingRows);
    EXPECT_EQ(countLine(), c.count);
    // Value formats belong to group addresses, so the button for them goes away with a Modbus
    // source.
    EXPECT_EQ(shown("value-formats"), std::string(c.source) == "knx");
    EXPECT_FALSE(shown("modbus-hint"));
    EXPECT_TRUE(unchanged());
  }
}

TEST_F(GridMeterFormTest, AddressesAreStoredTrimmedAndAnEmptyTextRemovesTheKey) {
  open(Json{{"addresses", Json{{"voltageL2", "1/1/2"}}}});
  EXPECT_EQ(countLine(), "1 of 19 mapped");
  type("address-voltage-l1", "  0/4/40 ");
  // Only the stored value is trimmed; the field keeps the spaces, so the text does not shift under
  // the cursor while someone types.
  EXPECT_EQ(named<QLineEdit>(full("address-voltage-l1").c_str())->text(), "  0/4/40 ");
  EXPECT_EQ(held()["addresses"], (Json{{"voltageL2", "1/1/2"}, {"voltageL1", "0/4/40"}}));
  EXPECT_EQ(countLine(), "2 of 19 mapped");
  // A text of spaces trims to nothing, which removes the key instead of storing an empty address.
  type("address-voltage-l2", "   ");
  EXPECT_EQ(held()["addresses"], (Json{{"voltageL1", "0/4/40"}}));
  choose("properties-phase-type", "Single-phase meter");
  // One address is left after the removal, and the total drops from 19 to 15 with the phase type.
  EXPECT_EQ(countLine(), "1 of 15 mapped");
  type("address-active-power", "0/4/41");
  // Saves without waiting for the delay, so that the saved block can be compared right away.
  state.autosaveNow();
  EXPECT_EQ(saved()["addresses"], (Json{{"voltageL1", "0/4/40"}, {"activePower", "0/4/41"}}));
  EXPECT_EQ(saved()["phaseType"], "single");
}

TEST_F(GridMeterFormTest, ActivePowerIsCaptionedInTheRecordsUnitAndThePowerFactorWithoutOne) {
  open();
  // The same label is read again after the unit changes, so the form has to update the caption in
  // place. Rebuilding the row would leave this pointer dangling.
  QLabel* power = captionOf("address-active-power");
  ASSERT_NE(power, nullptr);
  EXPECT_EQ(power->text(), "Active power (consumption +, generation -) (kW)");
  choose("power-unit", "W");
  EXPECT_EQ(held()["powerUnit"], "W");
  EXPECT_EQ(power->text(), "Active power (consumption +, generation -) (W)");
  QLabel* factor = captionOf("address-power-factor");
  EXPECT_EQ(factor->text(), "Power factor");
  QLabel* voltage = captionOf("address-voltage-l1");
  EXPECT_EQ(voltage->text(), "Voltage L1 (V)");
}

TEST_F(GridMeterFormTest, BindingsOfferTheDevicesOfAllThreeInterfacesAndNotMappedRemovesTheKey) {
  open(Json{{"source", "modbus"}});
  QComboBox* voltage = box("binding-voltage-l1");
  QStringList entries;
  for (int i = 0; i < voltage->count(); ++i) entries << voltage->itemText(i);
  // RS485 and RS232 devices both read "Modbus RTU", in that order, followed by the TCP ones. The
  // device without datapoints does not appear.
  EXPECT_EQ(entries, (QStringList{"Not mapped", "Modbus RTU: Meter - Voltage", "Modbus RTU: Meter - Power",
                                  "Modbus RTU: Backup - Frequency", "Modbus TCP: Inverter - Energy"}));
  choose("binding-voltage-l1", "Modbus RTU: Meter - Voltage");
  // The stored value is an identifier built from the device and datapoint names in lower case, not
  // the text shown in the list.
  EXPECT_EQ(held()["bindings"], (Json{{"voltageL1", "system:modbus:meter.voltage"}}));
  EXPECT_EQ(countLine(), "1 of 19 mapped");
  choose("binding-voltage-l1", "Not mapped");
  // Removing the last binding leaves an empty object behind; the bindings key itself stays.
  EXPECT_EQ(held()["bindings"], Json::object());
}

TEST_F(GridMeterFormTest, AModbusMeterWithoutDatapointsShowsTheHint) {
  open(Json{{"source", "modbus"}}, false);
  EXPECT_TRUE(shown("modbus-hint"));
  EXPECT_EQ(box("binding-voltage-l1")->count(), 1);
}

// A stored phase type or binding that the lists do not offer must survive opening and saving. The
// form shows the raw text as the current entry rather than falling back to a known choice, which
// would change the project.
TEST_F(GridMeterFormTest, ValuesNoLongerOfferedShowAsThemselvesAndStayUntilPicked) {
  open(Json{{"source", "modbus"},
            {"phaseType", "split"},
            {"bindings", Json{{"voltageL1", "system:modbus:old_meter.voltage"}}}});
  EXPECT_EQ(box("properties-phase-type")->currentText(), "split");
  EXPECT_EQ(box("binding-voltage-l1")->currentText(), "system:modbus:old_meter.voltage");
  EXPECT_EQ(shownRows("binding"), 15) << "another phase type acts as single-phase";
  EXPECT_TRUE(unchanged());
  expectUnchangedBySaving();
}

TEST_F(GridMeterFormTest, AValueFormatIsStoredOnlyWhenItDiffersFromTheChoiceShown) {
  open(Json{{"dpts", Json{{"frequency", "9.024"}}}});
  EXPECT_FALSE(shown("dpt-voltage-l1"));
  QTest::mouseClick(named(full("value-formats").c_str()), Qt::LeftButton);
  ASSERT_TRUE(shown("dpt-voltage-l1"));
  EXPECT_EQ(box("dpt-voltage-l1")->currentText(), "4-byte float (DPT 14)");
  // The stored "9.024" is shown under the entry for DPT 9, so the list works by main type and the
  // exact subtype stays in the project until another entry is picked.
  EXPECT_EQ(box("dpt-frequency")->currentText(), "2-byte float (DPT 9)");
  EXPECT_EQ(box("dpt-active-power")->currentText(), "2-byte float (DPT 9)");
  EXPECT_EQ(box("dpt-consumed-total")->currentText(), "4-byte signed counter (DPT 13)");
  EXPECT_TRUE(unchanged());
  // Emits the signal of a user picking the entry that is already current. Setting the same index
  // would emit nothing, so it could not test this case.
  box("dpt-voltage-l1")->activated(box("dpt-voltage-l1")->currentIndex());
  EXPECT_TRUE(unchanged()) << "the choice shown stores nothing";
  choose("dpt-voltage-l1", "2-byte float (DPT 9)");
  // By now the choice shown is DPT 9, so going back to DPT 14 is a real change and is stored as
  // "14.056", even though the row showed the same entry before anything was stored.
  choose("dpt-voltage-l1", "4-byte float (DPT 14)");
  EXPECT_EQ(held()["dpts"], (Json{{"frequency", "9.024"}, {"voltageL1", "14.056"}}));
  choose("power-unit", "W");
  // No format is stored for active power, so its choice follows the unit: DPT 9 for kW, DPT 14 for
  // W.
  EXPECT_EQ(box("dpt-active-power")->currentText(), "4-byte float (DPT 14)");
  choose("meter-type", "Modbus meter");
  EXPECT_FALSE(shown("dpt-voltage-l1"));
}

// The enabled switch is the one that saves at once. The meter type is an ordinary edit here and
// waits for the delay like the label.
TEST_F(GridMeterFormTest, SwitchingTheMeterSavesAtOnceAndEverythingElseAfterTheAutosaveDelay) {
  open(Json{{"label", "Grid"}});
  state.autosaveDelayMs = 50;
  type("properties-label", "Main meter");
  choose("meter-type", "Modbus meter");
  // Read straight after the two edits, before the wait below lets the delay run out.
  EXPECT_EQ(readBytes(file), fileBefore);
  ORBISANE_WAIT_UNTIL(!state.isDirty);
  EXPECT_EQ(saved()["label"], "Main meter");
  EXPECT_EQ(saved()["source"], "modbus");
  // Ten minutes, so the timer cannot be what saves the next edits. The click on the switch has to
  // write them, including the power unit that was still pending.
  state.autosaveDelayMs = 600'000;
  choose("power-unit", "W");
  named<views::ToggleSwitch>(full("properties-enabled").c_str())->click();
  EXPECT_FALSE(state.isDirty);
  EXPECT_EQ(saved()["enabled"], true);
  EXPECT_EQ(saved()["powerUnit"], "W");
}

TEST_F(GridMeterFormTest, EachKindOfRowShowsItsHelp) {
  open();
  // The format rows are hidden until this click, and one of the cases presses such a row.
  QTest::mouseClick(named(full("value-formats").c_str()), Qt::LeftButton);
  const std::pair<const char*, const char*> cases[] = {{"properties-label", "Label"},
                                                       {"properties-meter-type", "Meter Type"},
                                                       {"properties-phase-type", "Phase Type"},
                                                       {"properties-power-unit", "Power Unit"},
                                                       {"address-current-l3", "Group Addresses"},
                                                       {"dpt-frequency", "Value formats"},
                                                       {"properties-enabled", "Enabled"}};
  for (const auto& [control, title] : cases) {
    SCOPED_TRACE(control);
    // Clearing before each press makes sure the help checked comes from this control and not from
    // the one before.
    helps.clear();
    QWidget* widget = named(full(control).c_str());
    ASSERT_NE(widget, nullptr);
    QTest::mousePress(widget, Qt::LeftButton, {}, QPoint(4, 4));
    QTest::mouseRelease(widget, Qt::LeftButton, {}, QPoint(4, 4));
    ASSERT_FALSE(helps.empty());
    EXPECT_EQ(helps.back().title, title);
  }
}

// Uses the real pane instead of the fixture, to show that selecting the node leads to this form.
// The state is declared before the pane that refers to it, so it is destroyed after it.
TEST(GridMeterFormInThePane, TheServerTreesNodeShowsTheForm) {
  orbisane::testing::TempHome home;
  document::EditorShellPageState state{false};
  views::inspector::PropertiesPane pane{state, [](const forms::ReportedHelp&) {}};
  // The project is opened before the selection, so the form is built from its data.
  state.openProjectMap(orbisane::testing::richProjectMap(), home.path() / "villa.json");
  pane.showSelection({"internal-service:grid-meter", std::nullopt, std::nullopt});
  ASSERT_NE(pane.currentForm(), nullptr);
  EXPECT_EQ(pane.currentFormKey(), "grid-meter-properties");
  EXPECT_NE(pane.currentForm()->findChild<QComboBox*>("grid-meter-properties-binding-active-power"), nullptr);
  EXPECT_EQ(pane.currentForm()->findChild<QLabel*>("placeholder-form-title"), nullptr);
}

}  // namespace

}  // namespace grid_meter_form_test
