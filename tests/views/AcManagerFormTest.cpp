// The AC manager's form: the tabs, the make's text when no device is offered, a make change keeping
// the units, and the number of indoor units applied only when entered (Enter or leaving the field),
// asking before units go; the units button handing the dialog the units and the make, its count
// following the record while the count field does not.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>

#include "document/EditorShellPageState.h"
#include "support/FileBytes.h"
#include "support/TempHome.h"
#include "views/ModbusManagerFormPane.h"
#include "views/energy/AcManagerPropertiesForm.h"
#include "views/inspector/PropertiesPane.h"

namespace ac_manager_form_test {

using namespace orbisane;
using Devices = orbisane::testing::ModbusManagerFormPane::Devices;
using orbisane::testing::readBytes;

namespace {

// Drives the AC manager's form through its widgets and compares the outcome with the record it
// edits. The fixture opens the form on numbered sample units, enters a count and reads the units
// back from the record, not from the field. Lowering the count brings up a modal question, so a
// timed poll is armed before the count is entered; it finds the question, notes its name and title
// and clicks the chosen button. The callback given to the form keeps the request meant for the
// units dialog, so no dialog opens here. The last test does without the fixture and looks at the
// forms inside the pane.
Json unitsJson(int count) {
  Json units = Json::array();
  for (int i = 0; i < count; ++i)
    units.push_back(Json{{"id", "u" + std::to_string(i + 1)}, {"name", "Room " + std::to_string(i + 1)}});
  return units;
}

// The question asked while the test runs, answered with the named button; none asked after a few tries.
struct QuestionAnswer {
  // Set by the test: the object name of the button to click, which has to be a child of the
  // question.
  QString button;
  // Filled in by the poll. It stays empty when no question came up, which is how a test shows that
  // nothing was asked.
  QString asked;
  QString title;
  int tries = 0;
};

// Polls for the question while the context lives (the test's form), so that no poll outlives its test.
void answerQuestion(QObject* context, QuestionAnswer* answer) {
  QTimer::singleShot(10, context, [context, answer] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr) {
      // The count reaches 30 on the thirtieth look, so at 10 ms a look the poll gives up after
      // about 0.3 s and leaves the name and title empty.
      if (++answer->tries < 30) answerQuestion(context, answer);
      return;
    }
    // Name and title are read before the click, because the click may close the question and end
    // the widget's life.
    answer->asked = modal->objectName();
    answer->title = modal->windowTitle();
    modal->findChild<QPushButton*>(answer->button)->click();
  });
}

class AcManagerFormTest : public orbisane::testing::ModbusManagerFormPane {
 public:
  // The callback captures this while the members of this class are not yet constructed. That holds
  // as long as the form calls it on a press of the units button and not while it is being built.
  AcManagerFormTest()
      : ModbusManagerFormPane(
            "acManager", "internal-service:ac-manager", "ac-manager-properties",
            views::energy::acManagerPropertiesForm(
                [this](const views::energy::AcUnitsRequest& request) { asked = request; })) {}

  // Any "units" in the other keys is overwritten by the sample units, so the count given here
  // decides.
  void openWithUnits(int count, Json more = Json::object()) {
    more["units"] = unitsJson(count);
    open(std::move(more));
    showUnitsTab();
  }
  void showUnitsTab() { named<QTabBar>(full("tabs").c_str())->setCurrentIndex(1); }
  // Typing alone must not apply the count, so the Return key is what sets off the change; the
  // events it queues are run before the record is read.
  void enter(const QString& count) {
    type("unit-count", count);
    QTest::keyClick(line("unit-count"), Qt::Key_Return);
    settle();
  }
  // The focus event is sent straight to the field, so the test needs neither an active window nor
  // a second widget to take the focus.
  void leave(const QString& count) {
    type("unit-count", count);
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(line("unit-count"), &out);
    settle();
  }
  // Counts the units in the record; the field's text can differ from it, as after a change made by
  // the dialog.
  std::size_t unitCount() { return held()["units"].size(); }
  // Answers the next question with the named button.
  QuestionAnswer& answerWith(const char* button) {
    // Starting from a fresh value clears the name, title and tries of the question before. The
    // reference returned is to the one member, so a reference kept from an earlier call shows the
    // newest question.
    answer = QuestionAnswer{button};
    // The form is the context, so a poll still waiting when the form is destroyed is dropped and
    // does not write into a dead fixture.
    answerQuestion(form.get(), &answer);
    return answer;
  }

  QuestionAnswer answer;

  // Empty until the units button is pressed; afterwards a copy of the request, whose onChanged a
  // test calls in the dialog's place.
  std::optional<views::energy::AcUnitsRequest> asked;
};

TEST_F(AcManagerFormTest, TheTabsShowTheGeneralRowsOrTheUnitRows) {
  open();
  EXPECT_TRUE(shown("label"));
  EXPECT_TRUE(shown("gateway-make"));
  EXPECT_TRUE(shown("modbus-device"));
  EXPECT_FALSE(shown("unit-count"));
  EXPECT_FALSE(shown("configure-units"));
  showUnitsTab();
  settle();
  EXPECT_FALSE(shown("label"));
  EXPECT_FALSE(shown("modbus-device"));
  EXPECT_TRUE(shown("unit-count"));
  EXPECT_TRUE(shown("configure-units"));
  // The Enabled row stays visible on the units tab as well, unlike the label and device rows.
  EXPECT_TRUE(shown("enabled"));
  EXPECT_TRUE(unchanged());
}

TEST_F(AcManagerFormTest, WithoutADeviceTheTextFollowsTheMakeAndAMakeChangeKeepsTheUnits) {
  // Group 4 is one that Samsung does not offer in the units dialog, so this unit would show a make
  // change that adjusts units to the new make.
  const Json units =
      Json::array({Json{{"id", "u1"}, {"name", "Hall"}, {"group", 4}, {"unitInGroup", 9}, {"location", ""}}});
  open(Json{{"units", units}}, Devices::None);
  struct Case {
    const char* make;
    const char* text;
  };
  const Case cases[] = {
      {"LG (PMBUSB00A Modbus gateway)",
       "Configure the LG Modbus gateway (the address of its first module) as a Modbus RTU device on the "
       "RS485 "
       "interface first."},
      {"Samsung (MIM-B19N Modbus interface)",
       "Configure the Samsung Modbus interface module as a Modbus RTU device on the RS485 interface first "
       "(9600 baud, 8 data bits, 1 stop bit, even parity)."},
      {"Toshiba (TCB-IFMB641TLE Modbus interface)",
       "Configure the Toshiba Modbus interface as a Modbus RTU device on the RS485 interface first (9600, "
       "19200 or 38400 baud as set on the interface, 8 data bits, 1 stop bit, even parity)."},
      {"Daikin VRV (D3net Modbus adapter)",
       "Configure the Daikin adapter as a Modbus RTU device on the RS485 interface first."},
  };
  // The form is opened once and the makes are chosen one after another, so the units have to come
  // through the whole sequence.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.make);
    choose("gateway-make", c.make);
    settle();
    EXPECT_EQ(named<QLabel>(full("no-device").c_str())->text().toStdString(), c.text);
    EXPECT_EQ(held()["units"], units);
    EXPECT_EQ(held()["modbusDeviceId"], "");
  }
}

// Sixteen units fill a group: the unit at index 15 is group 1, unit 15; index 16 starts group 2 at
// unit 0; index 19 is group 2, unit 3.
TEST_F(AcManagerFormTest, TheCountAppliesOnEnterOnlyAndAppendsNumberedUnits) {
  openWithUnits(0);
  EXPECT_EQ(line("unit-count")->text(), "0");
  type("unit-count", "20");
  settle();
  EXPECT_EQ(unitCount(), 0U) << "nothing while typing";
  QTest::keyClick(line("unit-count"), Qt::Key_Return);
  settle();
  const Json units = held()["units"];
  ASSERT_EQ(units.size(), 20U);
  EXPECT_EQ(units[0]["name"], "AC Unit-1");
  EXPECT_EQ(units[15]["group"], 1);
  EXPECT_EQ(units[15]["unitInGroup"], 15);
  EXPECT_EQ(units[16]["group"], 2);
  EXPECT_EQ(units[16]["unitInGroup"], 0);
  EXPECT_EQ(units[19]["name"], "AC Unit-20");
  EXPECT_EQ(units[19]["unitInGroup"], 3);
  EXPECT_EQ(named<QPushButton>(full("configure-units").c_str())->text(), "Configure Units (20)");
}

TEST_F(AcManagerFormTest, TheCountAppliesWhenTheFieldLosesTheFocus) {
  openWithUnits(2);
  leave("4");
  ASSERT_EQ(unitCount(), 4U);
  EXPECT_EQ(held()["units"][0]["id"], "u1");
  EXPECT_EQ(held()["units"][3]["name"], "AC Unit-4");
}

TEST_F(AcManagerFormTest, RetypingANumberLosesNoUnitOnTheWay) {
  openWithUnits(12);
  // No question is expected. The poll is armed so that one would be recorded and cancelled instead
  // of being left open.
  const QuestionAnswer& question = answerWith("ac-unit-count-cancel");
  enter("15");
  EXPECT_TRUE(question.asked.isEmpty()) << "12 became 1 on the way to 15 without asking";
  const Json units = held()["units"];
  ASSERT_EQ(units.size(), 15U);
  // The twelve old units keep their names and the new ones continue the numbering by position, so
  // index 12 becomes "AC Unit-13".
  EXPECT_EQ(units[11]["name"], "Room 12");
  EXPECT_EQ(units[12]["name"], "AC Unit-13");
}

TEST_F(AcManagerFormTest, LoweringTheCountAsksFirstAndSaysHowManyUnitsGo) {
  openWithUnits(5);
  const QuestionAnswer& question = answerWith("ac-unit-count-cancel");
  enter("2");
  EXPECT_EQ(question.asked, "ac-unit-count-question");
  EXPECT_EQ(question.title, "Remove 3 indoor units?");
  EXPECT_EQ(unitCount(), 5U);
  EXPECT_TRUE(unchanged());

  // Rearms the same member, so question below reads the second question's title. Five units down
  // to four is one unit, which checks the singular wording; the unit cut is the last, u5.
  answerWith("ac-unit-count-remove");
  enter("4");
  EXPECT_EQ(question.title, "Remove 1 indoor unit?");
  const Json units = held()["units"];
  ASSERT_EQ(units.size(), 4U);
  EXPECT_EQ(units[3]["id"], "u4");
}

TEST_F(AcManagerFormTest, UnreadableOrEqualNumbersChangeNothingAndTheBoundsHold) {
  openWithUnits(3);
  // The twenty-digit number is too large for a 64-bit integer and counts as unreadable: it is not
  // cut to the upper bound as 100 is below. The last two texts both read as 3, the count already
  // held.
  for (const char* text : {"", "abc", "2.5", "inf", "99999999999999999999", "3", " 3 "}) {
    SCOPED_TRACE(text);
    enter(text);
    EXPECT_EQ(unitCount(), 3U);
  }
  EXPECT_TRUE(unchanged());
  // 100 is cut to 64, four groups of sixteen, so the last unit, at index 63, is group 4, unit 15.
  enter("100");
  EXPECT_EQ(unitCount(), 64U);
  EXPECT_EQ(held()["units"][63]["group"], 4);
  EXPECT_EQ(held()["units"][63]["unitInGroup"], 15);
  const QuestionAnswer& question = answerWith("ac-unit-count-remove");
  // -1 is raised to 0, so the question speaks of all 64 units.
  enter("-1");
  EXPECT_EQ(question.title, "Remove 64 indoor units?");
  EXPECT_EQ(unitCount(), 0U);
}

TEST_F(AcManagerFormTest, TheButtonHandsTheDialogTheUnitsAndMakeAndOnlyItsCountFollows) {
  openWithUnits(2, Json{{"driver", "samsung"}});
  // The pointer is taken once and read again after the change, so the form has to update this
  // button and not replace it.
  auto* button = named<QPushButton>(full("configure-units").c_str());
  EXPECT_EQ(button->text(), "Configure Units (2)");
  QTest::mouseClick(button, Qt::LeftButton);
  ASSERT_TRUE(asked.has_value());
  EXPECT_EQ(asked->driver, "samsung");
  ASSERT_EQ(asked->items.size(), 2U);
  EXPECT_EQ(asked->items[1].id(), "u2");
  std::vector<AcUnit> more = asked->items;
  more.push_back(createAcUnit(2, more));
  // Plays the dialog's part by handing back the whole list, not just the added unit. The make has
  // to survive, since only the units are replaced.
  asked->onChanged(more);
  settle();
  EXPECT_EQ(unitCount(), 3U);
  EXPECT_EQ(held()["driver"], "samsung");
  EXPECT_EQ(button->text(), "Configure Units (3)");
  EXPECT_EQ(line("unit-count")->text(), "2");
  EXPECT_TRUE(state.isDirty);
  EXPECT_EQ(readBytes(file), fileBefore) << "the units wait for the autosave";
}

TEST_F(AcManagerFormTest, PressingAGroupShowsItsHelp) {
  open();
  const std::pair<const char*, const char*> cases[] = {{"label", "Label"},
                                                       {"gateway-make", "Gateway Make"},
                                                       {"modbus-device", "Modbus RTU Device"},
                                                       {"enabled", "Enabled"}};
  for (const auto& [control, title] : cases) {
    SCOPED_TRACE(control);
    // Cleared before each press, so the entry checked comes from this press and not from an
    // earlier one.
    helps.clear();
    press(control);
    ASSERT_FALSE(helps.empty());
    EXPECT_EQ(helps.back().title, title);
  }
  // Reads the help left by the last press of the loop, "enabled", so this check depends on the
  // order of the cases.
  EXPECT_TRUE(helps.back().text.startsWith("Click any field below to see what it does."));
  showUnitsTab();
  settle();
  for (const auto& [control, title] :
       {std::pair{"unit-count", "Number of Indoor Units"}, std::pair{"configure-units", "Indoor Units"}}) {
    helps.clear();
    press(control);
    ASSERT_FALSE(helps.empty());
    EXPECT_EQ(helps.back().title, title);
  }
}

TEST(AcManagerFormInThePane, TheServerTreesNodesShowTheFourForms) {
  orbisane::testing::TempHome home;
  // Declared before the pane, which holds on to it, so that the pane is destroyed first.
  document::EditorShellPageState state{false};
  views::inspector::PropertiesPane pane{state, [](const forms::ReportedHelp&) {}};
  state.openProjectMap(
      orbisane::testing::ModbusManagerFormPane::projectMap("acManager", Json::object(), Devices::All),
      home.path() / "villa.json");
  const std::pair<const char*, const char*> nodes[] = {
      {"internal-service:solar-manager", "solar-manager-properties"},
      {"internal-service:ups-manager", "ups-manager-properties"},
      {"internal-service:genset-manager", "genset-manager-properties"},
      {"internal-service:ac-manager", "ac-manager-properties"}};
  for (const auto& [node, key] : nodes) {
    SCOPED_TRACE(node);
    pane.showSelection({node, std::nullopt, std::nullopt});
    ASSERT_NE(pane.currentForm(), nullptr);
    EXPECT_EQ(pane.currentFormKey(), key);
    EXPECT_NE(pane.currentForm()->findChild<QComboBox*>(QString(key) + "-modbus-device"), nullptr);
    // A placeholder title would mean that the node has no form of its own in the pane.
    EXPECT_EQ(pane.currentForm()->findChild<QLabel*>("placeholder-form-title"), nullptr);
  }
  // Showing the four forms in turn must not write anything into the project.
  EXPECT_FALSE(state.isDirty);
}

}  // namespace

}  // namespace ac_manager_form_test
