// The formulas editor's details and variable cards, opened from the formula engine's form on a saved
// project: each field stores what it is given, the variable name is stored trimmed and never emptied,
// variables are added and deleted, a stored type outside the list stays until the user picks, a
// formula with two variables reaches the saved file, and only opening everything saves nothing new.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>

#include "views/AutomationServicePanes.h"
#include "views/WidgetLookup.h"
#include "views/controls/ToggleSwitch.h"
#include "views/forms/ListForm.h"

namespace formulas_dialog_fields_test {

using namespace orbisane;
using orbisane::testing::FormulaEnginePane;
using orbisane::testing::typeOver;

namespace {

// The given keys are laid over the id and name, adding to them or replacing them. Without an
// argument the formula has no other keys, not even an empty list of variables.
Json oneFormula(Json formula = Json::object()) {
  Json stored = Json{{"id", "f1"}, {"name", "Heating"}};
  for (const auto& [key, value] : formula.items()) stored[key] = value;
  return Json{{"label", "Formulas"}, {"expressions", Json::array({stored})}};
}

class FormulasFieldsTest : public FormulaEnginePane {
 public:
  // Finds the entry by its shown text, not by the value stored for it: "On new value reception" is
  // stored as "on-update". Choosing the entry already shown changes no index and so emits no
  // change. A failed assertion leaves only this helper; the test goes on.
  void pickIn(const QString& name, const QString& entry) {
    auto* box = inDialog<QComboBox>(name);
    ASSERT_NE(box, nullptr);
    const int at = box->findText(entry);
    ASSERT_NE(at, -1) << entry.toStdString();
    box->setCurrentIndex(at);
  }
};

// One edit and the single key it may change. The edit receives the fixture because the dialog it
// works on is opened only when the case runs.
struct FieldCase {
  const char* why;
  std::function<void(FormulasFieldsTest&)> edit;
  const char* key;
  Json value;
};

TEST_F(FormulasFieldsTest, EachDetailFieldStoresWhatItIsGivenOnce) {
  // The inner function copies the two pointers, which is enough for string literals, and looks up
  // the dialog when called, since each case opens its own.
  const auto typed = [](const char* name, const char* text) {
    return [=](FormulasFieldsTest& t) { typeOver(*t.dialog, name, text); };
  };
  const std::vector<FieldCase> cases = {
      {"name", typed("formula-name", "Boiler kW"), "name", "Boiler kW"},
      {"name emptied", typed("formula-name", ""), "name", ""},
      {"enabled off",
       [](FormulasFieldsTest& t) { t.inDialog<views::ToggleSwitch>("formula-enabled")->click(); }, "enabled",
       false},
      {"expression as typed",
       [](FormulasFieldsTest& t) {
         // The formula has no variable zz, so this also checks that the expression is stored as
         // written, without matching it against the variables.
         t.inDialog<QPlainTextEdit>("formula-expression")->setPlainText("(a + 11) * 32640 / 1000 + zz");
       },
       "expression", "(a + 11) * 32640 / 1000 + zz"},
      {"output sending",
       [](FormulasFieldsTest& t) { t.pickIn("formula-output-sending", "On new value reception"); },
       "outputSending", "on-update"},
      {"output group", typed("formula-output-group", "0/4/116"), "outputGroup", "0/4/116"},
      {"output group off the list", typed("formula-output-group", "9/9/9"), "outputGroup", "9/9/9"},
      {"type",
       [](FormulasFieldsTest& t) { t.pickIn("formula-output-data-type", "DPT 13.010 - Active energy Wh"); },
       "outputDataType", "13.010"},
  };
  for (const FieldCase& c : cases) {
    SCOPED_TRACE(c.why);
    open(oneFormula());
    configure();
    // Taken after opening and before the edit. The expected formula is this copy with one key
    // replaced, so a change to a second key fails the case as well.
    const Json before = heldList()[0];
    c.edit(*this);
    Json expected = before;
    expected[c.key] = c.value;
    EXPECT_EQ(heldList()[0], expected);
    EXPECT_EQ(savedList()[0], expected);
    // The row keeps its position prefix after each edit, even when the name is emptied.
    EXPECT_EQ(inDialog<QListWidget>("formulas-list")->item(0)->text().toStdString().substr(0, 4), "1 - ");
  }
}

TEST_F(FormulasFieldsTest, TheDetailShowsTheStoredValues) {
  // The output sending and data type are given as stored values and checked below as the texts
  // shown for them: "9.004" appears as "DPT 9.004 - Lux / 2 byte float".
  open(oneFormula({{"expression", "a+b"}, {"outputSending", "on-update"}, {"outputDataType", "9.004"}}));
  configure();
  EXPECT_EQ(inDialog<QLineEdit>("formula-name")->text(), "Heating");
  EXPECT_EQ(inDialog<QPlainTextEdit>("formula-expression")->toPlainText(), "a+b");
  EXPECT_EQ(inDialog<QPlainTextEdit>("formula-expression")->placeholderText(),
            "Example: (a + 11) * 32640 / 1000");
  EXPECT_EQ(inDialog<QComboBox>("formula-output-sending")->currentText(), "On new value reception");
  EXPECT_EQ(inDialog<QComboBox>("formula-output-data-type")->currentText(), "DPT 9.004 - Lux / 2 byte float");
  // The number of types offered; adding a type to the list or removing one means changing this
  // too.
  EXPECT_EQ(inDialog<QComboBox>("formula-output-data-type")->count(), 22);
  EXPECT_EQ(inDialog<QLineEdit>("formula-output-group")->placeholderText(), "0/4/116");
  // The stored formula has no "variables" key at all, which must read like an empty list.
  EXPECT_TRUE(inDialog<QLabel>("formula-variables-none")->isVisible());
  EXPECT_EQ(inDialog<QLabel>("formula-variables-none")->text(), "No variables configured.");
}

TEST_F(FormulasFieldsTest, TheVariableNameIsStoredTrimmedAndNeverEmptied) {
  open();
  configure();
  click("formulas-add-first");
  // The id of an added variable is not known beforehand, so the field's object name is looked up
  // by the places of formula and variable. The name stays the same while the variable is renamed.
  const QString name = variableField(0, 0, "name");
  struct Case {
    const char* typed;
    const char* stored;
    bool reported;
  };
  // The cases run in order on one variable, each starting from what the last one stored. That is
  // why both blank entries expect "b", left by the first case.
  const std::vector<Case> cases = {
      {" b ", "b", true},     {"", "b", false},        {"   ", "b", false},
      {"rate", "rate", true}, {"  x y ", "x y", true},
  };
  int before = reports;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    typeOver(*dialog, name, c.typed);
    // The field keeps the blanks as typed; trimming applies only to the stored name. Rewriting the
    // text while typing would make "x y" impossible to enter, as the space would vanish before the
    // "y".
    EXPECT_EQ(inDialog<QLineEdit>(name)->text(), c.typed);
    EXPECT_EQ(heldList()[0]["variables"][0]["name"], c.stored);
    EXPECT_EQ(savedList()[0]["variables"][0]["name"], c.stored);
    // A blank entry must not report at all, not even the old name again. The count is taken anew
    // after each case, so earlier typing does not disturb the check.
    if (!c.reported) EXPECT_EQ(reports, before);
    before = reports;
  }
}

TEST_F(FormulasFieldsTest, AFormulaWithTwoVariablesIsMadeAndSaved) {
  open();
  configure();
  // The new formula already comes with the variable "a"; the button pressed further down adds "b"
  // as the second one.
  click("formulas-add-first");
  typeOver(*dialog, "formula-name", "Boiler kW");
  inDialog<QPlainTextEdit>("formula-expression")->setPlainText("(a + b) * 32640 / 1000");
  typeOver(*dialog, "formula-output-group", "0/4/116");
  click("formula-variables-add");
  typeOver(*dialog, variableField(0, 0, "label"), "Phase 1");
  typeOver(*dialog, variableField(0, 0, "group-address"), "1/1/1");
  typeOver(*dialog, variableField(0, 1, "label"), "Phase 2");
  pickIn(variableField(0, 1, "data-type"), "DPT 14.056 - Power");
  pickIn(variableField(0, 1, "startup-value-mode"), "0 until first telegram");
  // The switch starts on for an added variable, so one click stores false.
  inDialog<views::ToggleSwitch>(variableField(0, 1, "trigger-computation"))->click();
  const Json saved = savedList();
  ASSERT_EQ(saved.size(), 1U);
  EXPECT_EQ(saved[0]["name"], "Boiler kW");
  EXPECT_EQ(saved[0]["expression"], "(a + b) * 32640 / 1000");
  EXPECT_EQ(saved[0]["outputGroup"], "0/4/116");
  ASSERT_EQ(saved[0]["variables"].size(), 2U);
  const Json& first = saved[0]["variables"][0];
  const Json& second = saved[0]["variables"][1];
  EXPECT_EQ(first["name"], "a");
  EXPECT_EQ(first["label"], "Phase 1");
  EXPECT_EQ(first["groupAddress"], "1/1/1");
  EXPECT_EQ(second["name"], "b");
  EXPECT_EQ(second["label"], "Phase 2");
  EXPECT_EQ(second["dataType"], "14.056");
  EXPECT_EQ(second["startupValueMode"], "zero-until-first");
  EXPECT_EQ(second["triggerComputation"], false);
}

TEST_F(FormulasFieldsTest, VariablesAreAddedAtTheEndAndDeletedWithoutAsking) {
  open(oneFormula());
  configure();
  // The first click also has to create the list, as the stored formula has none. Names continue
  // through the alphabet and labels count from 1: "a" with "Variable 1" up to "c" with "Variable
  // 3".
  for (int i = 0; i < 3; ++i) click("formula-variables-add");
  EXPECT_EQ(reports, 3);
  Json variables = heldList()[0]["variables"];
  ASSERT_EQ(variables.size(), 3U);
  const char* names[] = {"a", "b", "c"};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(variables[i]["name"], names[i]);
    EXPECT_EQ(variables[i]["label"], "Variable " + std::to_string(i + 1));
  }
  EXPECT_FALSE(inDialog<QLabel>("formula-variables-none")->isVisible());
  // Kept before the deletion, because afterwards it is needed to check that the card with this id
  // is gone from the dialog.
  const std::string middle = variables[1]["id"];
  click(variableField(0, 1, "delete"));
  // The count rises directly with the click, with no question to answer first.
  EXPECT_EQ(reports, 4);
  variables = savedList()[0]["variables"];
  ASSERT_EQ(variables.size(), 2U);
  // The remaining variables keep their names; "c" is not renamed to fill the gap left by "b".
  EXPECT_EQ(variables[0]["name"], "a");
  EXPECT_EQ(variables[1]["name"], "c");
  EXPECT_EQ(dialog->findChild<QWidget*>(QString::fromStdString("formula-variable-" + middle)), nullptr);
  // The same place twice on purpose: once "a" is gone, "c" moves to place 0 and is the one deleted
  // next.
  click(variableField(0, 0, "delete"));
  click(variableField(0, 0, "delete"));
  EXPECT_TRUE(savedList()[0]["variables"].empty());
  EXPECT_TRUE(inDialog<QLabel>("formula-variables-none")->isVisible());
}

// A project file may hold two variables of a formula with one id: each has a card of its own, and
// editing or deleting one leaves the other as it is.
TEST_F(FormulasFieldsTest, TwoVariablesWithOneIdHaveACardEach) {
  open(oneFormula({{"variables", Json::array({Json{{"id", "v1"}, {"name", "a"}, {"label", "Phase 1"}},
                                              Json{{"id", "v1"}, {"name", "b"}, {"label", "Phase 2"}}})}}));
  configure();
  // Object names are built from the variable's id, so both label fields carry the same one. A
  // search for a single child would return just one of them.
  const QList<QLineEdit*> labels = dialog->findChildren<QLineEdit*>("formula-variable-v1-label");
  ASSERT_EQ(labels.size(), 2);
  EXPECT_EQ(labels[1]->text(), "Phase 2");
  // With the old text selected, the first key replaces it; otherwise the new label would be added
  // to "Phase 2".
  labels[1]->selectAll();
  QTest::keyClicks(labels[1], "Phase 3");
  Json variables = heldList()[0]["variables"];
  EXPECT_EQ(variables[0]["label"], "Phase 1");
  EXPECT_EQ(variables[1]["label"], "Phase 3");
  click("formula-variable-v1-delete");  // the first card's
  // Exactly one variable may go. Deleting by id would remove both, and editing by id could have
  // changed the wrong label, so the survivor is checked by name and by its edited label.
  variables = savedList()[0]["variables"];
  ASSERT_EQ(variables.size(), 1U);
  EXPECT_EQ(variables[0]["name"], "b");
  EXPECT_EQ(variables[0]["label"], "Phase 3");
}

TEST_F(FormulasFieldsTest, TypesOutsideTheListStayStoredUntilTheUserPicks) {
  open(oneFormula(
      {{"outputDataType", "2.001"},
       {"outputSending", ""},
       {"variables", Json::array({Json{{"id", "v1"}, {"dataType", ""}, {"startupValueMode", "later"}}})}}));
  configure();
  // A value that is not in the list shows a listed entry instead: the stored "2.001" appears as
  // 1.001. The box therefore does not tell what is stored, and the checks below read the file.
  EXPECT_EQ(inDialog<QComboBox>("formula-output-data-type")->currentText(), "DPT 1.001 - Switch / boolean");
  EXPECT_EQ(inDialog<QComboBox>("formula-output-sending")->currentText(), "On result change");
  EXPECT_EQ(inDialog<QComboBox>("formula-variable-v1-data-type")->currentText(),
            "DPT 1.001 - Switch / boolean");
  EXPECT_EQ(inDialog<QComboBox>("formula-variable-v1-startup-value-mode")->currentText(),
            "Read current value");
  settle();
  // Falling back to a listed entry is display only. If filling a box reported its entry, opening
  // the dialog would overwrite "2.001" with "1.001".
  EXPECT_EQ(reports, 0);
  expectUnchangedBySaving();
  EXPECT_EQ(saved()["expressions"][0]["outputDataType"], "2.001");
  EXPECT_EQ(saved()["expressions"][0]["variables"][0]["dataType"], "");
  pickIn("formula-output-data-type", "DPT 16.001 - Text");
  EXPECT_EQ(savedList()[0]["outputDataType"], "16.001");
  // Entry 0 is already shown, so setting the index would emit no change. The activated signal
  // stands for a user picking that same entry, which must replace the stored "" with "1.001".
  emit inDialog<QComboBox>("formula-variable-v1-data-type")->activated(0);
  EXPECT_EQ(savedList()[0]["variables"][0]["dataType"], "1.001");
  // Picking one value leaves the variable's other unlisted value alone.
  EXPECT_EQ(savedList()[0]["variables"][0]["startupValueMode"], "later");
}

TEST_F(FormulasFieldsTest, TextsTypedForAFormulaStayWhenItIsShownAgain) {
  open(Json{{"expressions",
             Json::array({Json{{"id", "f1"}, {"name", "One"}}, Json{{"id", "f2"}, {"name", "Two"}}})}});
  configure();
  click("formula-variables-add");
  const QString variable = variableField(0, 0, "name");
  // Blanks are not stored as a name, so from here on the field's text and the stored "a" differ.
  typeOver(*dialog, variable, "  ");
  // Going to the other formula and back shows the first one again. Refilling its fields from the
  // stored values would turn the blanks into "a".
  dialog->list().select(1);
  dialog->list().select(0);
  EXPECT_EQ(inDialog<QLineEdit>(variable)->text(), "  ");
  EXPECT_EQ(heldList()[0]["variables"][0]["name"], "a");
}

// Every formula shown with values outside the lists and blanks the fields keep: nothing is written.
TEST_F(FormulasFieldsTest, OpeningTheDialogAndShowingEveryFormulaChangesNothing) {
  // Each formula tempts the dialog to tidy something: an empty name, an unknown key, missing keys,
  // values outside the lists, and a variable name with blanks around it that typing would have
  // trimmed.
  open(Json{{"enabled", true},
            {"label", "Formulas"},
            {"expressions",
             Json::array(
                 {Json{{"id", "f1"}, {"name", ""}, {"outputDataType", "2.001"}, {"extra", 1}},
                  Json{{"id", "f2"},
                       {"outputSending", "sometimes"},
                       {"variables", Json::array({Json{{"id", "v1"}, {"name", " a "}, {"dataType", "99"}}})}},
                  Json{{"id", "f3"}, {"variables", Json::array()}}})}});
  configure();
  // Ending on 0 shows the first formula through a change of selection as well, not just at
  // opening.
  for (std::size_t i : {1U, 2U, 0U}) dialog->list().select(i);
  settle();
  click("formulas-save");
  EXPECT_EQ(reports, 0);
  expectUnchangedBySaving();
}

}  // namespace

}  // namespace formulas_dialog_fields_test
