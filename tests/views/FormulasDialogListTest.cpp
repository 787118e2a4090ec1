// The formulas editor's list, opened from the formula engine's form on a saved project: adding at
// several counts, clones with every id new, removals in the middle and at the end, moves at the edges,
// a selection that reports nothing, the close buttons that only close, and the saved file after each.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include <QLabel>
#include <QListWidget>
#include <QToolButton>

#include "views/AutomationServicePanes.h"
#include "views/ListEditorSteps.h"
#include "views/WidgetLookup.h"
#include "views/forms/ListForm.h"

namespace formulas_dialog_list_test {

using namespace orbisane;
using orbisane::testing::FormulaEnginePane;
using orbisane::testing::idsOf;

namespace {

// triggerComputation is false here, while a variable added in the dialog starts with it on. A
// clone that rebuilt its variables from defaults would thus differ from its source.
Json variableJson(const std::string& id, const std::string& name) {
  return Json{{"id", id},
              {"name", name},
              {"label", "Input " + name},
              {"groupAddress", "1/1/1"},
              {"dataType", "9.001"},
              {"startupValueMode", "wait-new"},
              {"triggerComputation", false}};
}

// A full record, so a test can compare a saved formula with it as a whole.
Json formulaJson(const std::string& id, const std::string& name, Json variables = Json::array()) {
  return Json{{"id", id},
              {"name", name},
              {"enabled", true},
              {"expression", "a * 2"},
              {"outputSending", "on-update"},
              {"outputGroup", "0/4/116"},
              {"outputDataType", "9.001"},
              {"variables", std::move(variables)}};
}

// Ids and names count from 1 while places in the list count from 0: the formula at place 2 is
// "f3", named "F3". A count of 0 gives an empty list.
Json engineWith(int count) {
  Json formulas = Json::array();
  for (int i = 1; i <= count; ++i)
    formulas.push_back(formulaJson("f" + std::to_string(i), "F" + std::to_string(i)));
  return Json{{"enabled", true}, {"label", "Formulas"}, {"expressions", formulas}};
}

class FormulasListTest : public FormulaEnginePane {};

TEST_F(FormulasListTest, AnEmptyListShowsTheCountAndTheButtonThatAddsTheFirstFormula) {
  open();
  configure();
  EXPECT_EQ(inDialog<QLabel>("formulas-heading")->text(), "FORMULAS (0)");
  EXPECT_EQ(inDialog<QListWidget>("formulas-list")->count(), 0);
  EXPECT_TRUE(inDialog("formulas-add-first")->isVisible());
  EXPECT_FALSE(dialog->selectedId().has_value());
  click("formulas-add-first");
  EXPECT_EQ(reports, 1);
  EXPECT_EQ(inDialog<QLabel>("formulas-heading")->text(), "FORMULAS (1)");
  EXPECT_FALSE(inDialog("formulas-add-first")->isVisible());
  const Json saved = savedList();
  ASSERT_EQ(saved.size(), 1U);
  EXPECT_EQ(saved[0]["name"], "Formula 1");
  // The id is made when the formula is added, so the selection is compared with the id found in
  // the file.
  EXPECT_EQ(dialog->selectedId(), saved[0]["id"].get<std::string>());
}

TEST_F(FormulasListTest, AddingAppendsTheNextNumberedFormulaWithOneVariableAndSelectsIt) {
  // The number in the new name comes from the count, not from the names present: after F1, F2 and
  // F3 the next is "Formula 4". With 0, the regular add button is used on an empty list.
  for (const int count : {0, 1, 3}) {
    SCOPED_TRACE(count);
    open(engineWith(count));
    configure();
    click("formulas-add");
    // Expecting 1 in each round relies on open() starting the count of reports again.
    EXPECT_EQ(reports, 1);
    const Json saved = savedList();
    ASSERT_EQ(saved.size(), static_cast<std::size_t>(count + 1));
    const Json& added = saved.back();
    EXPECT_EQ(added["name"], "Formula " + std::to_string(count + 1));
    EXPECT_EQ(added["expression"], "a");
    ASSERT_EQ(added["variables"].size(), 1U);
    EXPECT_EQ(added["variables"][0]["name"], "a");
    EXPECT_EQ(added["variables"][0]["label"], "Variable 1");
    EXPECT_EQ(dialog->selectedId(), added["id"].get<std::string>());
    // The formulas already there must come back from the file exactly as they were given.
    for (int i = 0; i < count; ++i)
      EXPECT_EQ(saved[i], formulaJson("f" + std::to_string(i + 1), "F" + std::to_string(i + 1)));
    // The new row's index equals the old count: with 3 formulas it is row 3, reading "4 - Formula
    // 4 (Enabled)".
    EXPECT_EQ(inDialog<QListWidget>("formulas-list")->item(count)->text().toStdString(),
              std::to_string(count + 1) + " - Formula " + std::to_string(count + 1) + " (Enabled)");
  }
}

TEST_F(FormulasListTest, ACloneFollowsItsSourceWithNewIdsForItAndEveryVariable) {
  Json engine = engineWith(3);
  // The source sits in the middle, so a clone put at the end of the list would be noticed. Only
  // this formula has variables, whose ids must be renewed as well.
  engine["expressions"][1] =
      formulaJson("f2", "Heating", Json::array({variableJson("v1", "a"), variableJson("v2", "b")}));
  open(engine);
  configure();
  dialog->list().select(1);
  click("formulas-clone");
  EXPECT_EQ(reports, 1);
  const Json saved = savedList();
  ASSERT_EQ(saved.size(), 4U);
  // The expected order is f1, f2, the copy, f3; place 2 is checked through the copy itself, as its
  // id is new.
  EXPECT_EQ(idsOf(saved)[0], "f1");
  EXPECT_EQ(idsOf(saved)[1], "f2");
  EXPECT_EQ(idsOf(saved)[3], "f3");
  const Json& copy = saved[2];
  EXPECT_EQ(copy["name"], "Heating Copy");
  EXPECT_EQ(dialog->selectedId(), copy["id"].get<std::string>());
  // Starts with the six ids known so far. An insert that finds its id already present returns
  // false, so each variable of the copy must bring a new one, making eight in the end.
  std::set<std::string> ids = {"f1", "f2", "f3", "v1", "v2", copy["id"].get<std::string>()};
  ASSERT_EQ(copy["variables"].size(), 2U);
  for (std::size_t i = 0; i < 2; ++i) {
    Json variable = copy["variables"][i];
    EXPECT_TRUE(ids.insert(variable["id"].get<std::string>()).second) << "a new variable id";
    // With the id set to that of the source, the whole variable can be compared at once.
    variable["id"] = saved[1]["variables"][i]["id"];
    EXPECT_EQ(variable, saved[1]["variables"][i]);
  }
  EXPECT_EQ(ids.size(), 8U);
  Json rest = copy;
  rest.erase("id");
  rest.erase("name");
  rest.erase("variables");
  for (const char* key : {"enabled", "expression", "outputSending", "outputGroup", "outputDataType"})
    EXPECT_EQ(rest[key], saved[1][key]) << key;
}

TEST_F(FormulasListTest, RemovingSelectsTheFormulaNowAtItsPlaceOrTheNewLast) {
  using Case = orbisane::testing::ListRemovalCase;
  // Number of formulas, place removed, ids left, id selected afterwards. Removing place 1 of 3
  // moves f3 there, so f3 is selected; removing place 2 leaves nothing there, so the selection
  // falls back to f2, the new last.
  const std::vector<Case> cases = {
      {3, 1, {"f1", "f3"}, "f3"},
      {3, 0, {"f2", "f3"}, "f2"},
      {3, 2, {"f1", "f2"}, "f2"},
      {1, 0, {}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.trace());
    open(engineWith(c.count));
    configure();
    dialog->list().select(static_cast<std::size_t>(c.removed));
    click("formulas-remove");
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(idsOf(savedList()), c.left);
    // Null stands for no selection and needs its own branch, because comparing a string with a
    // null pointer is undefined.
    if (c.selected == nullptr) {
      EXPECT_FALSE(dialog->selectedId().has_value());
      EXPECT_TRUE(inDialog("formulas-add-first")->isVisible());
    } else {
      EXPECT_EQ(dialog->selectedId(), c.selected);
    }
  }
}

TEST_F(FormulasListTest, MovesSwapWithTheNeighbourAndStopAtTheEdges) {
  struct Case {
    int selected;
    const char* button;
    std::vector<std::string> order;
    bool upEnabled;    // before the move
    bool downEnabled;  // before the move
  };
  const std::vector<Case> cases = {
      {0, "formulas-move-down", {"f2", "f1", "f3"}, false, true},
      {2, "formulas-move-up", {"f1", "f3", "f2"}, true, false},
      {1, "formulas-move-up", {"f2", "f1", "f3"}, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    open(engineWith(3));
    configure();
    dialog->list().select(static_cast<std::size_t>(c.selected));
    // Read before the click, since the move changes the place and with it which buttons apply. The
    // first formula cannot go up and the last cannot go down.
    EXPECT_EQ(inDialog<QToolButton>("formulas-move-up")->isEnabled(), c.upEnabled);
    EXPECT_EQ(inDialog<QToolButton>("formulas-move-down")->isEnabled(), c.downEnabled);
    const std::string moved = "f" + std::to_string(c.selected + 1);
    click(c.button);
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(idsOf(savedList()), c.order);
    // The selection stays with the moved formula and not with the place: f3 moved up from place 2
    // is still selected at place 1.
    EXPECT_EQ(dialog->selectedId(), moved);
  }
}

TEST_F(FormulasListTest, SelectingARowReportsNothing) {
  open(engineWith(3));
  configure();
  auto* rows = inDialog<QListWidget>("formulas-list");
  // Begins away from the first row, so that each click goes to a different row than the one
  // before.
  for (int row : {2, 0, 1}) {
    // Item rectangles are in the viewport's coordinates, so the click is sent to the viewport and
    // not to the list itself.
    QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, rows->visualItemRect(rows->item(row)).center());
    EXPECT_EQ(dialog->selectedId(), "f" + std::to_string(row + 1));
  }
  EXPECT_EQ(reports, 0);
  expectUnchangedBySaving();
}

TEST_F(FormulasListTest, RowsReadThePositionTheNameOrFormulaAndTheState) {
  Json engine = engineWith(2);
  // An empty name shows the word "Formula" in the row; the stored name stays empty.
  engine["expressions"][0]["name"] = "";
  engine["expressions"][1]["enabled"] = false;
  open(engine);
  configure();
  auto* rows = inDialog<QListWidget>("formulas-list");
  EXPECT_EQ(rows->item(0)->text(), "1 - Formula (Enabled)");
  EXPECT_EQ(rows->item(1)->text(), "2 - F2 (Disabled)");
}

TEST_F(FormulasListTest, TheCloseIconCancelAndSaveChangesOnlyClose) {
  // Edits are reported as they are made, so even the save button has nothing left to report here.
  // Each button closes the dialog, hence a new one per round.
  for (const char* button : {"formulas-close", "formulas-cancel", "formulas-save"}) {
    SCOPED_TRACE(button);
    open(engineWith(2));
    configure();
    click(button);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(reports, 0);
    expectUnchangedBySaving();
  }
}

}  // namespace

}  // namespace formulas_dialog_list_test
