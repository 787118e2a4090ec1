// The condition slots in the rules dialog: the chips' texts, the slot detail by switch and operator,
// the compare value's state per operator, the data type, and values the lists do not know shown and
// kept until the user picks.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "views/RulesDialogPane.h"
#include "views/controls/KnxAddressField.h"
#include "views/controls/ToggleSwitch.h"

namespace rules_dialog_slot_test {

using namespace orbisane;
using orbisane::testing::ruleJson;

namespace {

// Checks how the dialog shows and edits the condition slots of a single rule. A test changes the
// JSON from ruleJson(), opens it with openRule(), works the chips and fields, and then compares
// the held or saved rule with what was stored. The chips select the slot that the detail below
// them shows, so a test presses a chip before it reads or edits the fields of another slot.
// Several tests store values the lists do not know, to prove that showing them changes nothing and
// only a pick replaces them.
class RulesDialogSlotTest : public orbisane::testing::RulesDialogPane {
 protected:
  // Takes the rule by value, so the caller's copy stays as it was stored and can be compared with
  // the result later.
  void openRule(Json rule) {
    open(Json{{"rules", Json::array({std::move(rule)})}});
    openDialog();
  }
  QString shownChoice(const QString& name) { return inDialog<QComboBox>(name)->currentText(); }
};

}  // namespace

TEST_F(RulesDialogSlotTest, ChipsReadPlaceSwitchAndCommand) {
  Json rule = ruleJson("r1", "Hall");
  // An unknown command reads "No command" on the chip. The slot is also switched on, so the chip
  // has no "(off)" and its detail is shown.
  rule["conditions"][2]["commandId"] = "no-such-command";
  rule["conditions"][2]["enabled"] = true;
  openRule(rule);
  EXPECT_EQ(chip(1), "C1 - Write KNX Bit (DPT 1)");
  EXPECT_EQ(chip(2), "C2 (off) - Write KNX Bit (DPT 1)");
  EXPECT_EQ(chip(3), "C3 - No command");
  EXPECT_TRUE(inDialog<QPushButton>("rule-condition-chip-1")->isChecked());
  press("rule-condition-chip-3");
  EXPECT_TRUE(inDialog<QPushButton>("rule-condition-chip-3")->isChecked());
  EXPECT_FALSE(inDialog<QPushButton>("rule-condition-chip-1")->isChecked());
  EXPECT_EQ(inDialog<QPushButton>("rule-condition-command")->text(), "Select a command");
  // The parameter fields belong to a known command, so an unknown one shows none, although the
  // slot still stores both parameters.
  EXPECT_FALSE(shownInDialog("rule-condition-param-groupAddress"));
  EXPECT_FALSE(shownInDialog("rule-condition-param-value"));
}

TEST_F(RulesDialogSlotTest, ADisabledSlotShowsOnlyItsSwitchUntilSwitchedOn) {
  openRule(ruleJson("r1", "Hall"));
  // C1: the command, "Send always", the compare value unused, and both parameters.
  EXPECT_EQ(inDialog<QPushButton>("rule-condition-command")->text(), "Write KNX Bit (DPT 1)");
  EXPECT_EQ(shownChoice("rule-condition-operator"), "Send always");
  EXPECT_TRUE(shownInDialog("rule-condition-param-groupAddress"));
  // The address parameter is edited in the KNX address control and not in a plain text field; its
  // line edit is a child of that control.
  EXPECT_NE(qobject_cast<views::KnxAddressField*>(
                inDialog<QLineEdit>("rule-condition-param-groupAddress")->parentWidget()),
            nullptr);
  EXPECT_EQ(inDialog<QLineEdit>("rule-condition-param-value")->text(), "1");
  press("rule-condition-chip-2");
  for (const char* name : {"rule-condition-command", "rule-condition-operator",
                           "rule-condition-compare-value", "rule-condition-param-value"})
    EXPECT_FALSE(shownInDialog(name)) << name;
  // Switching on reveals what the slot already stored, "equals" and "1", and does not reset it to
  // the defaults of a new slot.
  inDialog<views::ToggleSwitch>("rule-condition-enabled")->click();
  settle();
  EXPECT_EQ(chip(2), "C2 - Write KNX Bit (DPT 1)");
  EXPECT_EQ(shownChoice("rule-condition-operator"), "Send if equal");
  EXPECT_EQ(inDialog<QLineEdit>("rule-condition-compare-value")->text(), "1");
  EXPECT_TRUE(inDialog<QLineEdit>("rule-condition-compare-value")->isEnabled());
  EXPECT_EQ(heldRules()[0]["conditions"][1]["enabled"], true);
}

TEST_F(RulesDialogSlotTest, TheCompareValueIsUnusedForAnyAndChanged) {
  struct OperatorCase {
    const char* shown;
    const char* stored;
    bool used;
  };
  const OperatorCase cases[] = {
      {"Send always", "any", false},
      {"Send if equal", "equals", true},
      {"Send if not equal", "not-equals", true},
      {"Send if greater than", "greater-than", true},
      {"Send if greater or equal", "greater-or-equal", true},
      {"Send if less than", "less-than", true},
      {"Send if less or equal", "less-or-equal", true},
      {"Send if contains", "contains", true},
      {"Send if changed", "changed", false},
  };
  // Starts with an operator that uses the compare value and with a value in place, so the loop can
  // show that "7" outlives each operator, also those that do not use it.
  Json rule = ruleJson("r1", "Hall");
  rule["conditions"][0]["operator"] = "equals";
  rule["conditions"][0]["compareValue"] = "7";
  openRule(rule);
  for (const OperatorCase& c : cases) {
    SCOPED_TRACE(c.stored);
    chooseInDialog("rule-condition-operator", c.shown);
    // Found again in each pass, so the checks do not rely on the field surviving a change of
    // operator.
    auto* compare = inDialog<QLineEdit>("rule-condition-compare-value");
    EXPECT_EQ(heldRules()[0]["conditions"][0]["operator"], c.stored);
    EXPECT_EQ(compare->isEnabled(), c.used);
    EXPECT_EQ(compare->placeholderText(), c.used ? "" : "not used for this operator");
    EXPECT_EQ(compare->text(), "7");
    EXPECT_EQ(heldRules()[0]["conditions"][0]["compareValue"], "7");
  }
  // The loop ends on "changed", which disables the field, and a disabled field takes no keys. An
  // operator that uses the value has to be picked before typing.
  chooseInDialog("rule-condition-operator", "Send if less than");
  type("rule-condition-compare-value", "12");
  EXPECT_EQ(heldRules()[0]["conditions"][0]["compareValue"], "12");
}

TEST_F(RulesDialogSlotTest, FieldsAndParametersAreStoredAsTyped) {
  openRule(ruleJson("r1", "Hall"));
  type("rule-value-id", "rule:hall_light");
  chooseInDialog("rule-data-type", "9.001 - 2-byte float");
  // A zero is a real value here: it must be stored as the text "0", neither dropped as empty nor
  // turned into a number.
  type("rule-condition-param-value", "0");
  type("rule-condition-param-groupAddress", "2/2/2");
  state.autosaveNow();
  const Json stored = saved()["rules"][0];
  EXPECT_EQ(stored["valueId"], "rule:hall_light");
  EXPECT_EQ(stored["dataType"], "9.001");
  EXPECT_EQ(stored["conditions"][0]["commandParameters"].dump(), R"({"groupAddress":"2/2/2","value":"0"})");
  // The neighbouring slot must equal a freshly built one, which shows that the edits went to the
  // selected slot alone.
  EXPECT_EQ(stored["conditions"][1], ruleJson("r1", "Hall")["conditions"][1]);
}

// Values outside the lists show as the lists' first entries and are saved as stored until a pick.
TEST_F(RulesDialogSlotTest, UnknownValuesAreShownFirstAndKeptUntilPicked) {
  Json rule = ruleJson("r1", "Hall");
  rule["dataType"] = "99.9";
  rule["conditions"][0]["operator"] = "between";
  rule["conditions"][1]["enabled"] = true;
  rule["conditions"][1]["commandId"] = "no-such-command";
  // A parameter that no field shows, so it would be lost if the slot were rebuilt from its visible
  // fields.
  rule["conditions"][1]["commandParameters"] = Json{{"x", "5"}};
  openRule(rule);
  EXPECT_EQ(shownChoice("rule-data-type"), "1.001 - Switch (boolean)");
  // The unknown type adds no entry of its own, unlike the evaluation mode in the gateway's form;
  // the same holds for the nine operators below.
  EXPECT_EQ(inDialog<QComboBox>("rule-data-type")->count(), 10);
  EXPECT_EQ(shownChoice("rule-condition-operator"), "Send always");
  EXPECT_EQ(inDialog<QComboBox>("rule-condition-operator")->count(), 9);
  // Going to the other slot and back fills the detail again from the unknown values, which must
  // not write the entries it shows.
  press("rule-condition-chip-2");
  press("rule-condition-chip-1");
  dialog->reject();
  expectUnchangedBySaving();
}

TEST_F(RulesDialogSlotTest, PickingTheShownFirstEntryWritesIt) {
  Json rule = ruleJson("r1", "Hall");
  rule["dataType"] = "99.9";
  rule["conditions"][0]["operator"] = "between";
  openRule(rule);
  auto* types = inDialog<QComboBox>("rule-data-type");
  // The box already stands at index 0, so setting that index would signal nothing. Qt emits
  // activated even when the user picks the current entry again, and the stored value is replaced
  // on that signal.
  types->activated(0);
  settle();
  EXPECT_EQ(heldRules()[0]["dataType"], "1.001");
  auto* operators = inDialog<QComboBox>("rule-condition-operator");
  operators->activated(0);
  settle();
  EXPECT_EQ(heldRules()[0]["conditions"][0]["operator"], "any");
}

// Two slots with one id (a project file may hold them): each is selected, shown and edited on its own.
TEST_F(RulesDialogSlotTest, SlotsThatShareAnIdAreEachSelectedAndEditedOnTheirOwn) {
  Json rule = ruleJson("r1", "Hall");
  // C3 takes the id of C2 but differs in switch and operator, so the detail reveals which of the
  // two is really selected.
  rule["conditions"][2]["id"] = "r1-c2";
  rule["conditions"][2]["enabled"] = true;
  rule["conditions"][2]["operator"] = "less-than";
  openRule(rule);
  press("rule-condition-chip-3");
  EXPECT_TRUE(inDialog<QPushButton>("rule-condition-chip-3")->isChecked());
  EXPECT_FALSE(inDialog<QPushButton>("rule-condition-chip-2")->isChecked());
  EXPECT_EQ(shownChoice("rule-condition-operator"), "Send if less than");
  type("rule-condition-compare-value", "9");
  type("rule-condition-param-value", "4");
  // The picker changes only the address. The value "4" typed in the detail before must come
  // through it, which gives the mixed parameters checked below.
  inPicker([](views::rules::RuleCommandPickerDialog& picker) {
    QTest::keyClicks(picker.findChild<QLineEdit*>("rule-command-picker-param-groupAddress"), "3/3/3");
    picker.accept();
  });
  const Json held = heldRules()[0]["conditions"];
  // An edit that found its slot by id would have landed here, as C2 is the first with that id.
  EXPECT_EQ(held[1], rule["conditions"][1]);
  EXPECT_EQ(held[2]["id"], "r1-c2");
  EXPECT_EQ(held[2]["compareValue"], "9");
  EXPECT_EQ(held[2]["commandParameters"].dump(), R"({"groupAddress":"3/3/3","value":"4"})");
  // After the picker closes, the selection is still on C3 and the detail shows its "9", not the
  // "1" of C2.
  EXPECT_TRUE(inDialog<QPushButton>("rule-condition-chip-3")->isChecked());
  EXPECT_EQ(inDialog<QLineEdit>("rule-condition-compare-value")->text(), "9");
}

}  // namespace rules_dialog_slot_test
