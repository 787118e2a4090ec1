// The rule gateway's form: its fields and what they store, an evaluation mode outside the menu kept
// until picked, help, the rules button and its count, a project whose form and dialogs were only
// opened saving unchanged.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "views/RulesDialogPane.h"
#include "views/controls/ToggleSwitch.h"
#include "views/forms/ListForm.h"

namespace rule_gateway_properties_form_test {

using namespace orbisane;
using orbisane::testing::readBytes;
using orbisane::testing::ruleJson;
using orbisane::testing::typeOver;

namespace {

// Checks the rule gateway's form: what its fields show for a stored object, what an edit leaves in
// the open project, and when that edit reaches the file. Each test builds a project through
// open(), works the controls by object name and compares the held value with the saved one. The
// rules dialog appears only in the last test, because the button's callback merely keeps the
// request, and openDialog() is what makes a dialog from it.
class RuleGatewayFormTest : public orbisane::testing::RulesDialogPane {};

}  // namespace

// open() without an argument leaves the ruleGateway key out of the project, so the form has only
// defaults to show. The check at the end proves that showing them does not write them.
TEST_F(RuleGatewayFormTest, TheDefaultsAsShown) {
  open();
  EXPECT_EQ(named<QLabel>("rule-gateway-properties-heading")->text(), "Rule Gateway");
  EXPECT_EQ(named<QLineEdit>("rule-gateway-properties-label")->text(), "Rule Gateway");
  auto* mode = named<QComboBox>("rule-gateway-properties-evaluation-mode");
  EXPECT_EQ(mode->currentText(), "When a KNX telegram is received");
  EXPECT_EQ(mode->count(), 2);
  EXPECT_EQ(mode->itemText(1), "Only when the value changes");
  EXPECT_EQ(named<QPushButton>("rule-gateway-properties-configure-rules")->text(), "Configure Rules (0)");
  expectUnchangedBySaving();
}

TEST_F(RuleGatewayFormTest, EachFieldStoresItsValueByItsSaveRule) {
  open(Json{{"label", "Rules"}, {"rules", Json::array({ruleJson("r1", "Hall")})}});
  EXPECT_EQ(named<QPushButton>("rule-gateway-properties-configure-rules")->text(), "Configure Rules (1)");
  // The outer spaces matter: the label is stored as typed, not trimmed.
  typeOver(*form, "rule-gateway-properties-label", " Main ");
  EXPECT_EQ(held()["label"], " Main ");
  pick("rule-gateway-properties-evaluation-mode", "Only when the value changes");
  EXPECT_EQ(held()["evaluationMode"], "on-change");
  EXPECT_EQ(readBytes(file), fileBefore);  // these wait for the autosave
  named<views::ToggleSwitch>("rule-gateway-properties-enabled")->click();
  settle();
  // The switch saves at once, with the edits before it.
  EXPECT_EQ(saved()["enabled"], true);
  EXPECT_EQ(saved()["label"], " Main ");
  EXPECT_EQ(saved()["evaluationMode"], "on-change");
  EXPECT_EQ(saved()["rules"].size(), 1U);
}

TEST_F(RuleGatewayFormTest, AnUnknownEvaluationModeShowsAsItselfAndIsWrittenOnlyWhenPicked) {
  // An unknown word and an empty string behave alike: the two known modes keep indexes 0 and 1,
  // and the stored value appears as a third entry, selected at index 2.
  for (const char* stored : {"on-schedule", ""}) {
    SCOPED_TRACE(stored);
    open(Json{{"evaluationMode", stored}});
    auto* mode = named<QComboBox>("rule-gateway-properties-evaluation-mode");
    EXPECT_EQ(mode->count(), 3);
    EXPECT_EQ(mode->currentIndex(), 2);
    expectUnchangedBySaving();
    // Picked only after the unchanged save was checked, since this edit replaces the stored value.
    pick("rule-gateway-properties-evaluation-mode", "When a KNX telegram is received");
    EXPECT_EQ(held()["evaluationMode"], "on-telegram");
  }
}

TEST_F(RuleGatewayFormTest, PressingARowShowsItsHelp) {
  open();
  struct HelpCase {
    const char* control;
    const char* title;
    const char* textStart;
  };
  const HelpCase cases[] = {
      {"rule-gateway-properties-enabled", "Enabled", "Click any field below to see what it does."},
      {"rule-gateway-properties-label", "Label", "The service's own name."},
      {"rule-gateway-properties-evaluation-mode", "Evaluation Mode", "When the gateway checks a rule's"},
      {"rule-gateway-properties-configure-rules", "Configure Rules",
       "Each rule watches one KNX group address"},
  };
  for (const HelpCase& c : cases) {
    SCOPED_TRACE(c.control);
    // Emptied for each row, so that back() is the help of this press and not of an earlier one.
    helps.clear();
    QTest::mousePress(named(c.control), Qt::LeftButton, {}, QPoint(4, 4));
    QTest::mouseRelease(named(c.control), Qt::LeftButton, {}, QPoint(4, 4));
    ASSERT_FALSE(helps.empty());
    EXPECT_EQ(helps.back().title, c.title);
    EXPECT_TRUE(helps.back().text.startsWith(c.textStart)) << helps.back().text.toStdString();
  }
}

// The form, the dialog over every rule and slot, and the picker of each slot, only looked at: the
// project saves byte for byte as it was.
TEST_F(RuleGatewayFormTest, OpeningTheFormTheDialogAndThePickerChangesNothing) {
  Json odd = ruleJson("r2", "Odd");
  odd["dataType"] = "99.9";
  odd["conditions"][0]["operator"] = "between";
  odd["conditions"][1]["commandId"] = "no-such-command";
  // A slot that is off hides its command button, so C2 is switched on to let the picker open on
  // the unknown command.
  odd["conditions"][1]["enabled"] = true;
  open(Json{{"evaluationMode", "on-schedule"}, {"rules", Json::array({ruleJson("r1", "Hall"), odd})}});
  openDialog();
  for (std::size_t rule = 0; rule < 2; ++rule) {
    dialog->list().select(rule);
    for (int n = 1; n <= 3; ++n) {
      press("rule-condition-chip-" + QString::number(n));
      // Of the six slots three reach the picker: C1 of both rules and C2 of the odd one. The
      // others are off and have no command button to press.
      if (!shownInDialog("rule-condition-command")) continue;
      // Accepting with nothing picked must leave the slot's command as it was, even an unknown
      // one.
      inPicker([](views::rules::RuleCommandPickerDialog& picker) { picker.accept(); });
    }
  }
  press("rules-save");
  expectUnchangedBySaving();
}

}  // namespace rule_gateway_properties_form_test
