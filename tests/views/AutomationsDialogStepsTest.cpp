// The automations editor's details and steps, opened from the automation service's form on a saved
// project: each field stores what it is given, the step operations and their selection, the step card
// by kind, the Duration texts, a stored type outside the list kept until the user picks, an automation
// with a send and a pause step reaching the saved file, and only opening everything saving nothing new.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>

#include "views/AutomationServicePanes.h"
#include "views/WidgetLookup.h"
#include "views/controls/ToggleSwitch.h"
#include "views/forms/ListForm.h"

namespace automations_dialog_steps_test {

using namespace orbisane;
using orbisane::testing::AutomationPane;
using orbisane::testing::typeOver;

namespace {

// Leaves out the data type and the duration fields, so tests built on it also see what the editor
// makes of missing ones. The value doubles as the last part of the group address: "2" sends to
// 1/1/2.
Json stepJson(const std::string& id, const std::string& value) {
  return Json{{"id", id}, {"kind", "send-knx-value"}, {"groupAddress", "1/1/" + value}, {"value", value}};
}

// One automation "A" with its steps s1 … sN, sending 1 … N.
Json oneAutomation(int steps, Json fields = Json::object()) {
  // The extra fields are laid over the automation last and win. A "steps" entry among them
  // replaces the generated list as a whole, and the number of steps passed in then has no effect.
  Json list = Json::array();
  for (int i = 1; i <= steps; ++i) list.push_back(stepJson("s" + std::to_string(i), std::to_string(i)));
  Json automation = Json{{"id", "a1"}, {"name", "A"}, {"steps", list}};
  for (const auto& [key, value] : fields.items()) automation[key] = value;
  return Json{{"label", "Automation"}, {"automations", Json::array({automation})}};
}

std::vector<std::string> stepIds(const Json& automation) {
  std::vector<std::string> ids;
  for (const Json& step : automation["steps"]) ids.push_back(step["id"].get<std::string>());
  return ids;
}

class AutomationsStepsTest : public AutomationPane {
 public:
  // Picks an entry by its exact text, as a user would see it. Picking the entry already shown
  // changes nothing, because a combo box signals only a changed index. A failed ASSERT leaves this
  // helper, not the calling test.
  void pickIn(const QString& name, const QString& entry) {
    auto* box = inDialog<QComboBox>(name);
    ASSERT_NE(box, nullptr);
    const int at = box->findText(entry);
    ASSERT_NE(at, -1) << entry.toStdString();
    box->setCurrentIndex(at);
  }
  // Chips are numbered from 0 in their object names but from 1 in their texts.
  void selectStep(int index) { click("automation-steps-chip-" + QString::number(index)); }
};

// One edit and the single key it should change. The edit is given the fixture because the table is
// built before the dialog it works on is opened.
struct FieldCase {
  const char* why;
  std::function<void(AutomationsStepsTest&)> edit;
  const char* key;
  Json value;
};

TEST_F(AutomationsStepsTest, EachAutomationFieldStoresWhatItIsGivenOnce) {
  // Makes an edit that types over the named field. It captures pointers, which is fine for the
  // string literals passed here, as they last for the whole program.
  const auto typed = [](const char* name, const char* text) {
    return [=](AutomationsStepsTest& t) { typeOver(*t.dialog, name, text); };
  };
  // The automation is stored without "enabled", so the one click that ends in false also shows
  // that a missing value counts as on. An empty trigger value is stored as an empty text and the
  // key is kept.
  const std::vector<FieldCase> cases = {
      {"name", typed("automation-name", "Night"), "name", "Night"},
      {"enabled off",
       [](AutomationsStepsTest& t) { t.inDialog<views::ToggleSwitch>("automation-enabled")->click(); },
       "enabled", false},
      {"trigger group", typed("automation-trigger-group-address", "0/4/116"), "triggerGroupAddress",
       "0/4/116"},
      {"trigger data type",
       [](AutomationsStepsTest& t) { t.pickIn("automation-data-type", "9.001 - 2-byte float"); }, "dataType",
       "9.001"},
      {"trigger value blank", typed("automation-trigger-value", ""), "triggerValue", ""},
      {"trigger value", typed("automation-trigger-value", "21.5"), "triggerValue", "21.5"},
      {"on retrigger",
       [](AutomationsStepsTest& t) { t.pickIn("automation-on-retrigger", "Cancel without restarting"); },
       "onRetrigger", "cancel"},
  };
  for (const FieldCase& c : cases) {
    SCOPED_TRACE(c.why);
    open(oneAutomation(1));
    configure();
    // The expectation is built from the state just before the edit with one key replaced, so an
    // edit that touched another field as well would fail.
    const Json before = heldList()[0];
    c.edit(*this);
    EXPECT_GE(reports, 1);  // a typed text reports each keystroke
    Json expected = before;
    expected[c.key] = c.value;
    EXPECT_EQ(savedList()[0], expected);
  }
}

TEST_F(AutomationsStepsTest, StepOperationsChangeTheListAndTheSelection) {
  struct Case {
    const char* why;
    int steps;
    int selected;
    const char* button;
    std::vector<std::string> order;  // "new": a step made by the operation
    int selectedAfter;               // -1: none
  };
  // A new step goes to the end whatever is selected: with s1 selected it still lands behind s2. A
  // clone goes directly behind its source. After a removal the step now at that place is selected,
  // or the new last one, and a moved step stays selected at its new place.
  const std::vector<Case> cases = {
      {"add to none", 0, -1, "automation-steps-add", {"new"}, 0},
      {"add", 2, 0, "automation-steps-add", {"s1", "s2", "new"}, 2},
      {"clone the first", 3, 0, "automation-steps-clone", {"s1", "new", "s2", "s3"}, 1},
      {"clone the last", 2, 1, "automation-steps-clone", {"s1", "s2", "new"}, 2},
      {"remove the middle", 3, 1, "automation-steps-remove", {"s1", "s3"}, 1},
      {"remove the last", 3, 2, "automation-steps-remove", {"s1", "s2"}, 1},
      {"remove the only", 1, 0, "automation-steps-remove", {}, -1},
      {"down from the first", 3, 0, "automation-steps-move-down", {"s2", "s1", "s3"}, 1},
      {"up from the last", 3, 2, "automation-steps-move-up", {"s1", "s3", "s2"}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    open(oneAutomation(c.steps));
    configure();
    // With no steps there is no chip to press, so -1 leaves the dialog as it opened.
    if (c.selected >= 0) selectStep(c.selected);
    click(c.button);
    // Each operation hands the list back once, with the selection following without a report of
    // its own.
    EXPECT_EQ(reports, 1);
    const Json saved = savedList()[0];
    const std::vector<std::string> ids = stepIds(saved);
    ASSERT_EQ(ids.size(), c.order.size());
    for (std::size_t i = 0; i < ids.size(); ++i) {
      // The id of a new step cannot be known beforehand, so only its prefix is checked, while the
      // steps that were there have to keep their ids.
      if (c.order[i] != "new") {
        EXPECT_EQ(ids[i], c.order[i]);
        continue;
      }
      EXPECT_TRUE(ids[i].starts_with("automation-step-")) << ids[i];
    }
    if (c.selectedAfter < 0) {
      EXPECT_FALSE(dialog->selectedStepId().has_value());
      EXPECT_TRUE(inDialog<QLabel>("automation-steps-none")->isVisible());
      // Without a step there is nothing to clone, so the button is hidden.
      EXPECT_FALSE(inDialog("automation-steps-clone")->isVisible());
    } else {
      EXPECT_EQ(dialog->selectedStepId(), ids[static_cast<std::size_t>(c.selectedAfter)]);
      EXPECT_TRUE(
          inDialog<QPushButton>("automation-steps-chip-" + QString::number(c.selectedAfter))->isChecked());
    }
  }
}

TEST_F(AutomationsStepsTest, AClonedStepCopiesEveryFieldButItsId) {
  // A pause step that also carries a group address, data type and value. The card does not show
  // these for a pause, and the copy must take them along all the same.
  open(oneAutomation(1, {{"steps", Json::array({Json{{"id", "s1"},
                                                     {"kind", "pause"},
                                                     {"groupAddress", "1/1/1"},
                                                     {"dataType", "9.001"},
                                                     {"value", "7"},
                                                     {"durationFactor", 2.5},
                                                     {"durationTimeBase", "minutes"}}})}}));
  configure();
  click("automation-steps-clone");
  const Json steps = savedList()[0]["steps"];
  ASSERT_EQ(steps.size(), 2U);
  Json copy = steps[1];
  EXPECT_NE(copy["id"], "s1");
  // With the ids made equal, one comparison covers all remaining fields.
  copy["id"] = "s1";
  EXPECT_EQ(copy, steps[0]);
  EXPECT_EQ(chipTexts(), (std::vector<std::string>{"1. Pause 2.5 min", "2. Pause 2.5 min"}));
}

// A step's value is shown in its chip as it is written: an "&" in it marks no shortcut letter, so Alt
// and the letter after it select no other step.
TEST_F(AutomationsStepsTest, AnAmpersandInAStepsValueIsNoShortcut) {
  // In a Qt button's text "&" marks the next letter as a shortcut, so an unescaped "R&D" would
  // make Alt+D press the second chip.
  open(oneAutomation(1, {{"steps", Json::array({stepJson("s1", "1"), stepJson("s2", "R&D")})}}));
  configure();
  selectStep(0);
  // Qt acts on shortcuts only in the active window. Without this the key press would do nothing
  // and the test would pass whatever the chip's text was.
  QApplication::setActiveWindow(dialog.get());
  // The chips are made anew when a step is selected.
  QPointer<QPushButton> chip = inDialog<QPushButton>("automation-steps-chip-1");
  // Waits for the chip to be on show, since a hidden button does not react to its shortcut either.
  ASSERT_TRUE(QTest::qWaitFor([chip] { return chip->isVisible(); }));
  QTest::keyClick(dialog.get(), Qt::Key_D, Qt::AltModifier);
  // A vanished chip ends the wait too: had the shortcut selected the second step, the chips would
  // have been made anew, and QPointer turns null when its object is deleted.
  ASSERT_TRUE(
      QTest::qWaitFor([chip] { return !chip || !chip->isDown(); }));  // a shortcut's press lasts a moment
  EXPECT_EQ(dialog->selectedStepId(), "s1");
}

// A project file may hold two steps of an automation with one id: each is shown and edited in a card
// of its own.
TEST_F(AutomationsStepsTest, TwoStepsWithOneIdAreEachEditedInTheirOwnCard) {
  open(oneAutomation(1, {{"steps", Json::array({stepJson("s1", "1"), stepJson("s1", "2")})}}));
  configure();
  // Chosen by position. selectedStepId() would be "s1" for both steps, so this test tells them
  // apart by the value in the card.
  selectStep(1);
  EXPECT_EQ(inDialog<QLineEdit>("automation-step-value")->text(), "2");
  typeOver(*dialog, "automation-step-value", "9");
  Json steps = heldList()[0]["steps"];
  EXPECT_EQ(steps[0]["value"], "1");
  EXPECT_EQ(steps[1]["value"], "9");
  // Removes the second step, and the selection falls back to the first. Its id equals that of the
  // removed step, so an editor that rebuilt the card only for a changed id would still show "9".
  click("automation-steps-remove");
  EXPECT_EQ(inDialog<QLineEdit>("automation-step-value")->text(), "1");
  typeOver(*dialog, "automation-step-value", "5");
  steps = savedList()[0]["steps"];
  ASSERT_EQ(steps.size(), 1U);
  // The edit after the removal has to reach the step that is left and not a card bound to the
  // removed one.
  EXPECT_EQ(steps[0]["value"], "5");
}

TEST_F(AutomationsStepsTest, UpAndDownAreOffAtTheEdgesOfTheSteps) {
  open(oneAutomation(3));
  configure();
  // Up and down for each place: the first step can only go down, the middle one both ways, the
  // last only up.
  const std::vector<std::pair<bool, bool>> expected = {{false, true}, {true, true}, {true, false}};
  for (int i = 0; i < 3; ++i) {
    selectStep(i);
    EXPECT_EQ(inDialog<QToolButton>("automation-steps-move-up")->isEnabled(), expected[i].first) << i;
    EXPECT_EQ(inDialog<QToolButton>("automation-steps-move-down")->isEnabled(), expected[i].second) << i;
  }
  EXPECT_EQ(reports, 0);
}

TEST_F(AutomationsStepsTest, DurationTextsAreReadWithBlanksAndExponentsAndKeptAsTyped) {
  struct Case {
    const char* typed;
    double stored;
    const char* chip;
  };
  // Blanks around a number and exponents are accepted. A negative number is stored as 0. Text that
  // is no number, a decimal comma, an infinity, NaN and a number too large for a double, such as
  // 1e999, all give 1. The chip writes 0.000001 out in full, without an exponent.
  const std::vector<Case> cases = {
      {"2.50", 2.5, "1. Pause 2.5 s"},
      {" 3 ", 3, "1. Pause 3 s"},
      {"1e2", 100, "1. Pause 100 s"},
      {"2.5E-1", 0.25, "1. Pause 0.25 s"},
      {"-3", 0, "1. Pause 0 s"},
      {"-0", 0, "1. Pause 0 s"},
      {"abc", 1, "1. Pause 1 s"},
      {"", 1, "1. Pause 1 s"},
      {"1,5", 1, "1. Pause 1 s"},
      {"inf", 1, "1. Pause 1 s"},
      {"Infinity", 1, "1. Pause 1 s"},
      {"-Infinity", 1, "1. Pause 1 s"},
      {"NaN", 1, "1. Pause 1 s"},
      {"1e999", 1, "1. Pause 1 s"},
      {"0.000001", 0.000001, "1. Pause 0.000001 s"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // Starts from 4.0, which is none of the expected results, so a 1 in the file comes from the
    // typed text and is not the old value left standing.
    open(oneAutomation(
        1, {{"steps", Json::array({Json{{"id", "s1"}, {"kind", "pause"}, {"durationFactor", 4.0}}})}}));
    configure();
    typeOver(*dialog, "automation-step-duration", c.typed);
    // The field keeps the text as typed, even where another number is stored: "abc" stays in view
    // while 1 is saved.
    EXPECT_EQ(inDialog<QLineEdit>("automation-step-duration")->text(), c.typed);
    const Json stored = savedList()[0]["steps"][0]["durationFactor"];
    // Whole numbers are stored as floating point as well, so a typed 3 must not turn into an
    // integer in the file.
    ASSERT_TRUE(stored.is_number_float());
    EXPECT_EQ(stored.get<double>(), c.stored);
    // Negative zero compares equal to 0, so the check above would let it through. The sign is
    // tested on its own, which matters for "-3" and "-0".
    EXPECT_FALSE(std::signbit(stored.get<double>()));
    EXPECT_EQ(chipTexts(), std::vector<std::string>{c.chip});
  }
}

TEST_F(AutomationsStepsTest, TheDurationFieldStartsWithTheStoredNumber) {
  // The number is shown in its short form: 1.0 without decimals, 0.1 without rounding digits, and
  // 1e21 with an exponent.
  const std::vector<std::pair<double, const char*>> cases = {
      {1.0, "1"}, {2.5, "2.5"}, {0.1, "0.1"}, {1e21, "1e+21"}};
  for (const auto& [stored, shown] : cases) {
    SCOPED_TRACE(shown);
    open(oneAutomation(
        1, {{"steps", Json::array({Json{{"id", "s1"}, {"kind", "pause"}, {"durationFactor", stored}}})}}));
    configure();
    EXPECT_EQ(inDialog<QLineEdit>("automation-step-duration")->text(), shown);
    // Filling the field from the stored number must not count as an edit.
    EXPECT_EQ(reports, 0);
  }
}

TEST_F(AutomationsStepsTest, SwitchingToPauseShowsTheDurationAndKeepsTheSendFieldsStored) {
  open(oneAutomation(1));
  configure();
  EXPECT_TRUE(inDialog("automation-step-group-address")->isVisible());
  EXPECT_FALSE(inDialog("automation-step-duration")->isVisible());
  // The kind decides which fields the card shows: the send fields give way to the duration and its
  // time base.
  pickIn("automation-step-kind", "Pause");
  EXPECT_FALSE(inDialog("automation-step-group-address")->isVisible());
  EXPECT_FALSE(inDialog("automation-step-value")->isVisible());
  EXPECT_TRUE(inDialog("automation-step-duration")->isVisible());
  EXPECT_TRUE(inDialog("automation-step-duration-time-base")->isVisible());
  // The fields now hidden are not cleared. The data type was absent from the step given and
  // appears as 1.001, the default.
  const Json step = savedList()[0]["steps"][0];
  EXPECT_EQ(step["kind"], "pause");
  EXPECT_EQ(step["groupAddress"], "1/1/1");
  EXPECT_EQ(step["dataType"], "1.001");
  EXPECT_EQ(step["value"], "1");
  // The step has no stored duration, so the chip shows the defaults, 1 and seconds.
  EXPECT_EQ(chipTexts(), std::vector<std::string>{"1. Pause 1 s"});
  pickIn("automation-step-duration-time-base", "ms");
  // The box shows the short "ms" but the file gets the full word.
  EXPECT_EQ(savedList()[0]["steps"][0]["durationTimeBase"], "milliseconds");
  // Switching back brings up the old value again, which works only because the pause left it
  // stored.
  pickIn("automation-step-kind", "Send KNX Value");
  EXPECT_EQ(inDialog<QLineEdit>("automation-step-value")->text(), "1");
  EXPECT_EQ(chipTexts(), std::vector<std::string>{"1. Send 1 -> 1/1/1"});
}

TEST_F(AutomationsStepsTest, AnAutomationWithASendAndAPauseStepIsMadeAndSaved) {
  open();
  configure();
  // The new automation's first step is selected at once, so the step fields typed into below
  // belong to step 1.
  click("automations-add-first");
  typeOver(*dialog, "automation-name", "Doorbell");
  typeOver(*dialog, "automation-trigger-group-address", "1/1/1");
  typeOver(*dialog, "automation-step-group-address", "0/4/116");
  typeOver(*dialog, "automation-step-value", "0");
  // The added step becomes the selected one. From here on the same field names lead to step 2.
  click("automation-steps-add");
  pickIn("automation-step-kind", "Pause");
  typeOver(*dialog, "automation-step-duration", "2.5");
  EXPECT_EQ(chipTexts(), (std::vector<std::string>{"1. Send 0 -> 0/4/116", "2. Pause 2.5 s"}));
  const Json saved = savedList();
  ASSERT_EQ(saved.size(), 1U);
  EXPECT_EQ(saved[0]["name"], "Doorbell");
  EXPECT_EQ(saved[0]["triggerGroupAddress"], "1/1/1");
  ASSERT_EQ(saved[0]["steps"].size(), 2U);
  EXPECT_EQ(saved[0]["steps"][0]["kind"], "send-knx-value");
  EXPECT_EQ(saved[0]["steps"][0]["groupAddress"], "0/4/116");
  EXPECT_EQ(saved[0]["steps"][0]["value"], "0");
  EXPECT_EQ(saved[0]["steps"][1]["kind"], "pause");
  EXPECT_EQ(saved[0]["steps"][1]["durationFactor"], 2.5);
  // The time base was not touched, so this is the default a new step is made with.
  EXPECT_EQ(saved[0]["steps"][1]["durationTimeBase"], "seconds");
}

// A box can show only the entries it has. For a stored value outside them it shows a fallback,
// 1.001 for 9.004 here, and that fallback must not be written back just because it is on show.
TEST_F(AutomationsStepsTest, TypesOutsideTheListStayStoredUntilTheUserPicks) {
  open(oneAutomation(
      1, {{"dataType", "9.004"},
          {"onRetrigger", ""},
          {"steps", Json::array({Json{{"id", "s1"}, {"dataType", ""}, {"durationTimeBase", "hours"}}})}}));
  configure();
  EXPECT_EQ(inDialog<QComboBox>("automation-data-type")->currentText(), "1.001 - Switch (boolean)");
  EXPECT_EQ(inDialog<QComboBox>("automation-on-retrigger")->currentText(), "Restart from beginning");
  EXPECT_EQ(inDialog<QComboBox>("automation-step-data-type")->currentText(), "1.001 - Switch (boolean)");
  // Lets pending events run first, so that a late signal from filling the boxes would still be
  // counted.
  settle();
  EXPECT_EQ(reports, 0);
  expectUnchangedBySaving();
  pickIn("automation-data-type", "16.001 - Text");
  // The pick replaces the data type alone. The empty retrigger setting and the "hours" of the
  // step, both outside their lists, are saved as they were.
  EXPECT_EQ(savedList()[0]["dataType"], "16.001");
  EXPECT_EQ(savedList()[0]["onRetrigger"], "");
  EXPECT_EQ(savedList()[0]["steps"][0]["durationTimeBase"], "hours");
}

TEST_F(AutomationsStepsTest, OpeningTheDialogAndShowingEveryAutomationAndStepChangesNothing) {
  // The key "extra" is not one this test file's editor fields store, so it shows whether unknown
  // data survives. The second automation adds an empty name, the kind "wait" and the time base
  // "hours".
  Json service = oneAutomation(3, {{"dataType", "2.001"}, {"extra", true}});
  Json second =
      Json{{"id", "a2"},
           {"name", ""},
           {"steps", Json::array({Json{{"id", "p1"}, {"kind", "wait"}, {"durationFactor", 0.1}},
                                  Json{{"id", "p2"}, {"kind", "pause"}, {"durationTimeBase", "hours"}}})}};
  service["automations"].push_back(second);
  open(service);
  configure();
  // The first step is already selected on opening, so the order leaves it, visits the others and
  // comes back; each step's card is built by a click.
  for (int step : {1, 2, 0}) selectStep(step);
  // Moves on to the second automation, whose two steps are then visited the same way.
  dialog->list().select(1);
  for (int step : {1, 0}) selectStep(step);
  // Gives delayed signals the chance to arrive before the dialog is closed and the reports are
  // checked.
  settle();
  click("automations-cancel");
  EXPECT_EQ(reports, 0);
  expectUnchangedBySaving();
}

}  // namespace

}  // namespace automations_dialog_steps_test
