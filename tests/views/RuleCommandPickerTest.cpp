// The rule command picker run from a slot of the rules dialog: what it shows on opening, choosing a
// command (also the one already chosen) and editing parameters, each reaching the slot at once, the
// close icon and OK keeping them, and a slot's unknown command kept until a command is chosen.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStackedWidget>

#include "views/RulesDialogPane.h"
#include "views/commands/CommandCatalogueList.h"

namespace rule_command_picker_test {

using namespace orbisane;
using orbisane::testing::childNamed;
using orbisane::testing::ruleJson;
using orbisane::views::rules::RuleCommandPickerDialog;

namespace {

// Works on the first rule of the project. The slot is read from the rules held in memory while the
// picker is still open, which is how the tests see that an edit arrives at once and not on
// closing.
class RuleCommandPickerTest : public orbisane::testing::RulesDialogPane {
 protected:
  void openRule(Json rule) {
    open(Json{{"rules", Json::array({std::move(rule)})}});
    openDialog();
  }
  // Places count from 1, like the labels C1 and so on, while the array counts from 0.
  Json slot(int place) { return heldRules()[0]["conditions"][place - 1]; }
  static void choose(RuleCommandPickerDialog& picker, const char* id) {
    QTest::mouseClick(childNamed<QAbstractButton>(picker, QString("rule-command-picker-option-") + id),
                      Qt::LeftButton);
    // Lets pending events finish, so that the caller reads the fields and the slot as they are
    // after the choice.
    settle();
  }
  static QLineEdit* field(RuleCommandPickerDialog& picker, const char* key) {
    return childNamed<QLineEdit>(picker, QString("rule-command-picker-param-") + key);
  }
};

}  // namespace

TEST_F(RuleCommandPickerTest, OpeningOnANewSlotShowsItsCommandAndValues) {
  open();
  openDialog();
  press("rules-add-first");
  inPicker([](RuleCommandPickerDialog& picker) {
    EXPECT_EQ(picker.size(), QSize(860, 580));
    EXPECT_EQ(childNamed<QLabel>(picker, "rule-command-picker-title")->text(),
              "Command - Write KNX Bit (DPT 1)");
    auto* list = picker.findChild<views::commands::CommandCatalogueList*>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->selected(), std::optional<std::string>("knx-send-bit-dpt-1"));
    EXPECT_NE(picker.findChild<QLabel*>("rule-command-picker-category-knx"), nullptr);
    EXPECT_EQ(childNamed<QLabel>(picker, "rule-command-picker-description")->text(),
              "Write a one-bit value to a KNX group address.");
    EXPECT_EQ(field(picker, "groupAddress")->text(), "");
    EXPECT_EQ(field(picker, "groupAddress")->placeholderText(), "1/1/1");
    // A new slot starts with the value "1" and an empty address. The grey hint 1/1/1 is only a
    // placeholder and is not stored.
    EXPECT_EQ(field(picker, "value")->text(), "1");
    EXPECT_EQ(field(picker, "value")->placeholderText(), "Enter value");
    picker.accept();
  });
  // Accepting without an edit stores the values as they were shown.
  EXPECT_EQ(slot(1)["commandParameters"].dump(), R"({"groupAddress":"","value":"1"})");
}

TEST_F(RuleCommandPickerTest, ChoosingAgainEmptiesEveryKeyAndEditsReachTheSlotAtOnce) {
  Json rule = ruleJson("r1", "Hall");
  // The stored parameters include "extra", a key that this command does not list.
  rule["conditions"][0]["commandParameters"] =
      Json{{"groupAddress", "1/1/1"}, {"value", "1"}, {"extra", "x"}};
  openRule(rule);
  inPicker([this](RuleCommandPickerDialog& picker) {
    // The command is already the chosen one, yet choosing it still resets the parameters: "extra"
    // disappears and the value becomes empty, not the "1" that a new slot starts with.
    choose(picker, "knx-send-bit-dpt-1");
    EXPECT_EQ(slot(1)["commandParameters"].dump(), R"({"groupAddress":"","value":""})");
    EXPECT_EQ(field(picker, "value")->text(), "");
    QTest::keyClicks(field(picker, "value"), "0");
    EXPECT_EQ(slot(1)["commandParameters"].dump(), R"({"groupAddress":"","value":"0"})");
    QTest::keyClicks(field(picker, "groupAddress"), "3/3/3");
    EXPECT_EQ(slot(1)["commandParameters"].dump(), R"({"groupAddress":"3/3/3","value":"0"})");
    // The close icon does not undo anything, as the edits are already in the slot by then.
    QTest::mouseClick(childNamed<QWidget>(picker, "rule-command-picker-close"), Qt::LeftButton);
    EXPECT_FALSE(picker.isVisible());
  });
  // Once the picker closed, the slot's fields show what the slot holds.
  EXPECT_EQ(inDialog<QLineEdit>("rule-condition-param-value")->text(), "0");
  EXPECT_EQ(inDialog<QLineEdit>("rule-condition-param-groupAddress")->text(), "3/3/3");
  // Saves at once, so that the project read next contains the edits.
  state.autosaveNow();
  EXPECT_EQ(saved()["rules"][0]["conditions"][0]["commandParameters"].dump(),
            R"({"groupAddress":"3/3/3","value":"0"})");
}

TEST_F(RuleCommandPickerTest, AParameterEditKeepsKeysTheCommandDoesNotList) {
  Json rule = ruleJson("r1", "Hall");
  rule["conditions"][0]["commandParameters"] = Json{{"extra", "x"}, {"value", "1"}};
  openRule(rule);
  inPicker([this](RuleCommandPickerDialog& picker) {
    // The slot has no address, so the field is empty, and the missing key is not added when
    // another field is edited.
    EXPECT_EQ(field(picker, "groupAddress")->text(), "");
    QTest::keyClicks(field(picker, "value"), "5");
    // The 5 is typed after the existing 1, which makes 15. Unlike choosing a command, an edit
    // replaces one key and leaves "extra" and the order of the keys alone.
    EXPECT_EQ(slot(1)["commandParameters"].dump(), R"({"extra":"x","value":"15"})");
    picker.accept();
  });
}

TEST_F(RuleCommandPickerTest, ACommandWithoutParametersStoresAnEmptyMap) {
  openRule(ruleJson("r1", "Hall"));
  inPicker([this](RuleCommandPickerDialog& picker) {
    choose(picker, "navigate-back-previous-page");
    EXPECT_EQ(slot(1)["commandId"], "navigate-back-previous-page");
    // The parameters of the earlier command are dropped, and an empty object stays in their place.
    EXPECT_EQ(slot(1)["commandParameters"], Json::object());
    EXPECT_EQ(childNamed<QLabel>(picker, "rule-command-picker-title")->text(),
              "Command - Go Back to Previous Page");
    // The fields of the earlier command must be gone too, or they could still write into the slot.
    EXPECT_EQ(picker.findChildren<QLineEdit*>(QRegularExpression("^rule-command-picker-param-")).size(), 0);
    QTest::mouseClick(childNamed<QWidget>(picker, "rule-command-picker-done"), Qt::LeftButton);
  });
  EXPECT_EQ(chip(1), "C1 - Go Back to Previous Page");
  EXPECT_EQ(inDialog<QPushButton>("rule-condition-command")->text(), "Go Back to Previous Page");
  EXPECT_FALSE(shownInDialog("rule-condition-param-value"));
}

TEST_F(RuleCommandPickerTest, AnUnknownCommandIsKeptUntilACommandIsChosen) {
  Json rule = ruleJson("r1", "Hall");
  // No command in the catalogue has this id, so the picker has neither a name for its title nor an
  // entry to mark as selected.
  rule["conditions"][0]["commandId"] = "no-such-command";
  rule["conditions"][0]["commandParameters"] = Json{{"x", "5"}};
  openRule(rule);
  inPicker([](RuleCommandPickerDialog& picker) {
    EXPECT_EQ(childNamed<QLabel>(picker, "rule-command-picker-title")->text(), "Command");
    EXPECT_EQ(picker.findChild<views::commands::CommandCatalogueList*>()->selected(), std::nullopt);
    EXPECT_TRUE(childNamed<QLabel>(picker, "rule-command-picker-none")->isVisible());
    picker.accept();
  });
  // Accepting both the picker and the dialog counts as no edit, so the unknown id and its
  // parameter must come through saving as they were.
  dialog->accept();
  expectUnchangedBySaving();
}

TEST_F(RuleCommandPickerTest, ChoosingForAnUnknownCommandWritesTheNewOne) {
  Json rule = ruleJson("r1", "Hall");
  rule["conditions"][0]["commandId"] = "no-such-command";
  rule["conditions"][0]["commandParameters"] = Json{{"x", "5"}};
  openRule(rule);
  // The slot still holds the unknown id here; the chip only says that no known command goes with
  // it.
  EXPECT_EQ(chip(1), "C1 - No command");
  inPicker([this](RuleCommandPickerDialog& picker) {
    choose(picker, "knx-send-bit-dpt-1");
    EXPECT_EQ(slot(1)["commandId"], "knx-send-bit-dpt-1");
    // The parameter "x" belonged to the unknown command and is not carried over. The new command
    // starts with its own two keys, both empty.
    EXPECT_EQ(slot(1)["commandParameters"].dump(), R"({"groupAddress":"","value":""})");
    picker.accept();
  });
  EXPECT_EQ(chip(1), "C1 - Write KNX Bit (DPT 1)");
  EXPECT_EQ(inDialog<QLineEdit>("rule-condition-param-value")->text(), "");
}

}  // namespace rule_command_picker_test
