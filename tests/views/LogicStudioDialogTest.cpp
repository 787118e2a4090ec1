// The Logic Studio dialog's frame and Logic Functions: the list operations in both views with what
// reaches the project, the header's title, the inspector's fields with the fade rule, the toolbar's
// grid size, the separate texts of the two name fields and the close buttons.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "support/FileBytes.h"
#include "support/PictureNamingMarkup.h"
#include "views/LogicStudioPane.h"
#include "views/WidgetLookup.h"
#include "views/controls/ToggleSwitch.h"

namespace logic_studio_dialog_test {

using namespace orbisane;
using orbisane::testing::logicNodeJson;
using orbisane::testing::logicSheetJson;
using orbisane::testing::logicWireJson;
using orbisane::testing::typeOver;
using Names = std::vector<std::string>;

namespace {

class LogicStudioDialogTest : public orbisane::testing::LogicStudioPane {
 public:
  void openWith(Json sheets, bool editor) {
    // Read before the list is moved away in the next line; after that its size says nothing about
    // what was passed.
    const bool empty = sheets.empty();
    open(Json{{"enabled", true}, {"label", "Logic"}, {"sheets", std::move(sheets)}});
    configure();
    if (!editor) return;
    if (empty) click("logic-studio-add-sheet");  // the editor view opens on a Logic Function
    click("logic-studio-open-editor");
    // Takes away the function that was added just to get in, which leaves the editor view open on
    // an empty list.
    if (empty) click("logic-studio-remove-sheet");
  }
  std::string selectedName() {
    const LogicSheet* sheet = dialog->state().selectedSheet();
    return sheet ? sheet->name() : "(none)";
  }
  // Reads the tooltip and not the label's own text, so the title tests hold the tooltip to the
  // whole title.
  QString title() { return inDialog<QLabel>("logic-studio-title")->toolTip(); }
};

// The dialog opens with the first function selected, so tests that click no row act on Pump.
Json threeSheets() {
  return Json::array(
      {logicSheetJson("s1", "Pump"), logicSheetJson("s2", "Fan"), logicSheetJson("s3", "Lights")});
}

// w1 joins two blocks that exist, while w2 starts at a block the function does not have. A clone
// has to cope with both.
Json pumpWithWires() {
  return Json::array({logicSheetJson(
      "s1", "Pump", true,
      Json::array({logicNodeJson("a", "logic", "And", 100, 60), logicNodeJson("b", "logic", "Or", 400, 60)}),
      Json::array({logicWireJson("w1", "a", "b", 2), logicWireJson("w2", "gone", "b", 1)}))});
}

struct ListCase {
  const char* why;
  // A function and not a value, so each run gets its own list, once for each view.
  std::function<Json()> sheets;
  std::function<void(orbisane::testing::LogicStudioPane&)> act;
  Names expected;
  std::string selected;
};

TEST_F(LogicStudioDialogTest, ListOperationsInBothViews) {
  const auto clicks = [](std::vector<const char*> names) {
    // Captures the names by copy because the returned function runs long after the parameter is
    // gone.
    return [names](orbisane::testing::LogicStudioPane& t) {
      for (const char* name : names) t.click(name);
    };
  };
  // A new or cloned function goes to the end and is selected. After a removal the selection goes
  // to the first function left: taking out Fan or Lights selects Pump, taking out Pump selects
  // Fan.
  const std::vector<ListCase> cases = {
      {"add to an empty list",
       [] { return Json::array(); },
       clicks({"logic-studio-add-sheet"}),
       {"Logic Function 1"},
       "Logic Function 1"},
      {"the first function by its own button",
       [] { return Json::array(); },
       clicks({"logic-studio-add-first"}),
       {"Logic Function 1"},
       "Logic Function 1"},
      {"add to three",
       threeSheets,
       clicks({"logic-studio-add-sheet"}),
       {"Pump", "Fan", "Lights", "Logic Function 4"},
       "Logic Function 4"},
      {"clone",
       threeSheets,
       clicks({"logic-studio-sheet-row-s2", "logic-studio-clone-sheet"}),
       {"Pump", "Fan", "Lights", "Fan Copy"},
       "Fan Copy"},
      {"remove in the middle",
       threeSheets,
       clicks({"logic-studio-sheet-row-s2", "logic-studio-remove-sheet"}),
       {"Pump", "Lights"},
       "Pump"},
      {"remove the first", threeSheets, clicks({"logic-studio-remove-sheet"}), {"Fan", "Lights"}, "Fan"},
      {"remove the last",
       threeSheets,
       clicks({"logic-studio-sheet-row-s3", "logic-studio-remove-sheet"}),
       {"Pump", "Fan"},
       "Pump"},
      {"remove the only one",
       [] { return Json::array({logicSheetJson("s1", "")}); },
       clicks({"logic-studio-remove-sheet"}),
       {},
       "(none)"},
  };
  // Each case opens a new dialog, so none depends on the one before, and both views must give the
  // same result.
  for (const bool editor : {false, true}) {
    for (const ListCase& c : cases) {
      SCOPED_TRACE(std::string(c.why) + (editor ? " (editor view)" : " (collection view)"));
      openWith(c.sheets(), editor);
      c.act(*this);
      EXPECT_EQ(heldNames(), c.expected);
      EXPECT_EQ(selectedName(), c.selected);
      EXPECT_EQ(dialog->state().editorView, editor);  // the view never changes
      state.autosaveNow();
      EXPECT_EQ(saved()["sheets"].size(), c.expected.size());
      // The switch of the whole Logic Studio sits beside the list in the saved data and must
      // survive changes to the list.
      EXPECT_EQ(saved()["enabled"], true);
    }
  }
}

TEST_F(LogicStudioDialogTest, AnEmptyListOffersOnlyAdding) {
  openWith(Json::array(), false);
  EXPECT_TRUE(inDialog("logic-studio-sheets-empty")->isVisible());
  EXPECT_EQ(inDialog<QLabel>("logic-studio-sheets-empty")->text(), "No logic functions yet.");
  EXPECT_TRUE(inDialog("logic-studio-add-first")->isVisible());
  // Clone and remove act on the selected function, and with an empty list there is none. Adding
  // one makes remove available again below.
  EXPECT_FALSE(inDialog("logic-studio-clone-sheet")->isEnabled());
  EXPECT_FALSE(inDialog("logic-studio-remove-sheet")->isEnabled());
  EXPECT_TRUE(inDialog("logic-studio-add-sheet")->isEnabled());
  click("logic-studio-add-sheet");
  EXPECT_FALSE(inDialog("logic-studio-sheets-empty")->isVisible());
  EXPECT_TRUE(inDialog("logic-studio-remove-sheet")->isEnabled());
}

// Blocks of the copy have ids of their own, so its wires must be turned to those; a wire that kept
// the old id would point into the source function.
TEST_F(LogicStudioDialogTest, ACloneJoinsItsWiresToItsOwnBlocks) {
  for (const bool editor : {false, true}) {
    SCOPED_TRACE(editor);
    openWith(pumpWithWires(), editor);
    click("logic-studio-clone-sheet");
    const Json copy = held()["sheets"][1];
    EXPECT_EQ(copy["name"], "Pump Copy");
    // The copy's blocks are moved by 30 in both directions: x goes from 100 to 130 and y from 60
    // to 90.
    EXPECT_EQ(copy["nodes"][0]["x"], 130.0);
    EXPECT_EQ(copy["nodes"][1]["y"], 90.0);
    EXPECT_EQ(copy["connections"][0]["sourceNodeId"], copy["nodes"][0]["id"]);
    EXPECT_EQ(copy["connections"][0]["targetNodeId"], copy["nodes"][1]["id"]);
    // The port belongs to the wire and not to a block, so it is carried over as it is.
    EXPECT_EQ(copy["connections"][0]["targetPort"], 2);
    EXPECT_EQ(copy["connections"][1]["sourceNodeId"], "");
    EXPECT_EQ(held()["sheets"][0]["connections"][1]["sourceNodeId"], "gone");  // the source is unchanged
    state.autosaveNow();
    EXPECT_EQ(saved()["sheets"][1]["connections"][1]["sourceNodeId"], "");
  }
}

TEST_F(LogicStudioDialogTest, RowsTellTheirPlaceNameAndState) {
  Json sheets = threeSheets();
  sheets[1]["enabled"] = false;
  sheets[2]["name"] = "";
  openWith(sheets, false);
  // The name label's tooltip holds the place, counted from 1, a dash and the name: s1 at index 0
  // reads "1-Pump".
  const auto row = [this](const char* id) {
    return inDialog<QPushButton>(id)->findChild<QLabel*>("name")->toolTip();
  };
  // Within this test the name hides the fixture's own state, which the other tests use to save.
  const auto state = [this](const char* id) {
    return inDialog<QPushButton>(id)->findChild<QLabel*>("enabled")->text();
  };
  EXPECT_EQ(row("logic-studio-sheet-row-s1"), "1-Pump");
  EXPECT_EQ(row("logic-studio-sheet-row-s3"), "3-Function 3");
  EXPECT_EQ(state("logic-studio-sheet-row-s1"), "Enabled");
  EXPECT_EQ(state("logic-studio-sheet-row-s2"), "Disabled");
}

// The title depends on the view and on the selected function, the size on the view alone.
TEST_F(LogicStudioDialogTest, TheTitleAndSizeFollowTheView) {
  openWith(threeSheets(), false);
  EXPECT_EQ(title(), "Logic Studio");
  EXPECT_EQ(dialog->size(), QSize(980, 620));
  EXPECT_FALSE(inDialog("logic-studio-back-to-collection")->isVisible());
  click("logic-studio-open-editor");
  EXPECT_EQ(title(), "Edit Scheme - Pump");
  EXPECT_EQ(dialog->size(), QSize(1380, 820));
  typeOver(*dialog, "logic-studio-sheet-name", "");
  EXPECT_EQ(title(), "Edit Scheme - Logic Function");
  // Each click removes the selected function and the selection moves on, so three clicks empty the
  // list without selecting a row.
  click("logic-studio-remove-sheet");
  click("logic-studio-remove-sheet");
  click("logic-studio-remove-sheet");
  EXPECT_EQ(title(), "Logic Studio");
  // With nothing left to edit the title falls back to the general one, but the view does not;
  // leaving the editor takes the back button.
  EXPECT_TRUE(dialog->state().editorView);
  EXPECT_TRUE(inDialog("logic-studio-add-first")->isVisible());
  click("logic-studio-back-to-collection");
  EXPECT_FALSE(dialog->state().editorView);
  EXPECT_EQ(dialog->size(), QSize(980, 620));
}

TEST_F(LogicStudioDialogTest, TheTitleShowsAFunctionsNameAsWrittenAndReadsNoPictureItNames) {
  const QTemporaryDir folder;
  const orbisane::testing::PictureNamingMarkup markup(folder.path().toStdString());
  openWith(Json::array({logicSheetJson("s1", markup.name)}), true);
  EXPECT_EQ(title().toStdString(), "Edit Scheme - " + markup.name);
  // title() reads the tooltip, which does not tell how the label treats its text, so the label
  // itself is checked for having read the picture.
  EXPECT_FALSE(orbisane::testing::PictureNamingMarkup::readBy(*inDialog<QLabel>("logic-studio-title")));
}

TEST_F(LogicStudioDialogTest, FadeTextsAreKeptAsTypedAndStoredRoundedAndClamped) {
  // Numbers are rounded and held between 100 and 30000. Text that is no finite number gives 1200,
  // so "inf" does not end at the upper limit. The 2500 comes last because the saved file is
  // checked for it after the loop.
  const std::pair<const char*, int> cases[] = {{"50", 100},   {"99999", 30000}, {"150.6", 151}, {"abc", 1200},
                                               {"inf", 1200}, {"NaN", 1200},    {"2500", 2500}};
  openWith(threeSheets(), false);
  for (const auto& [text, stored] : cases) {
    SCOPED_TRACE(text);
    typeOver(*dialog, "logic-studio-value-label-fade", text);
    EXPECT_EQ(held()["sheets"][0]["valueLabelFadeMs"], stored);
    // The field is left alone even where the stored value differs: after "99999" it still shows
    // that text while 30000 is stored.
    EXPECT_EQ(inDialog<QLineEdit>("logic-studio-value-label-fade")->text(), text);
  }
  state.autosaveNow();
  EXPECT_EQ(saved()["sheets"][0]["valueLabelFadeMs"], 2500);
}

TEST_F(LogicStudioDialogTest, GridSizeTextsStoreOnlyWholeNumbers) {
  struct Case {
    const char* text;
    double stored;
  };
  // Typed key by key: "12.5" stores 12 at its second key, and nothing after.
  const Case cases[] = {{"3", 5}, {"250", 100}, {"40", 40}, {"abc", 40}, {"12.5", 12}, {"", 12}};
  openWith(threeSheets(), true);
  EXPECT_EQ(inDialog<QLineEdit>("logic-studio-grid-size")->text(), "20");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    typeOver(*dialog, "logic-studio-grid-size", c.text);
    EXPECT_EQ(held()["sheets"][0]["gridSize"], c.stored);
  }
}

// A stored name beyond 32,767 characters: shown whole, kept by a change of the grid size beside it and
// by an edit of its own end.
TEST_F(LogicStudioDialogTest, ALongStoredNameIsShownWholeAndEditedWhole) {
  // The text is 40,001 characters long, and a QLineEdit cuts at 32,767 unless its limit is raised.
  // The z marks the end, so a lost tail shows up.
  const std::string stored = std::string(40000, 'a') + "z";
  openWith(Json::array({logicSheetJson("s1", stored)}), true);
  QLineEdit* name = inDialog<QLineEdit>("logic-studio-sheet-name");
  EXPECT_EQ(name->text().size(), qsizetype(stored.size()));
  typeOver(*dialog, "logic-studio-grid-size", "40");
  EXPECT_EQ(held()["sheets"][0]["gridSize"], 40);
  // Compared inside EXPECT_TRUE so that a failure does not print both long texts; for the same
  // reason the check at the end prints just the size.
  EXPECT_TRUE(held()["sheets"][0]["name"] == stored);
  name->setFocus();
  // End puts the cursor behind the last character, so Backspace must remove the z and nothing
  // else.
  QTest::keyClick(name, Qt::Key_End);
  QTest::keyClick(name, Qt::Key_Backspace);
  const std::string edited = held()["sheets"][0]["name"].get<std::string>();
  EXPECT_TRUE(edited == stored.substr(0, stored.size() - 1)) << edited.size();
}

TEST_F(LogicStudioDialogTest, TheInspectorEditsTheSelectedFunction) {
  openWith(threeSheets(), false);
  click("logic-studio-sheet-row-s2");
  ASSERT_NE(dialog->findChild<QWidget*>("logic-studio-sheet-inspector-s2"), nullptr);
  // The inspector of the function selected before must be gone, not merely hidden, as findChild
  // finds hidden widgets too.
  EXPECT_EQ(dialog->findChild<QWidget*>("logic-studio-sheet-inspector-s1"), nullptr);
  typeOver(*dialog, "logic-studio-sheet-inspector-name", "Fans");
  inDialog<QPlainTextEdit>("logic-studio-sheet-description")->setPlainText("Two lines\nof text");
  inDialog<views::ToggleSwitch>("logic-studio-value-labels")->click();
  const Json fan = held()["sheets"][1];
  EXPECT_EQ(fan["name"], "Fans");
  EXPECT_EQ(fan["description"], "Two lines\nof text");
  // One click turns the labels off because they start switched on; the text beside the switch
  // follows.
  EXPECT_EQ(fan["forceConnectorValueLabels"], false);
  EXPECT_EQ(inDialog<QLabel>("logic-studio-value-labels-text")->text(), "Hidden");
  EXPECT_EQ(held()["sheets"][0]["name"], "Pump");
}

TEST_F(LogicStudioDialogTest, TheTwoNameFieldsKeepTheirOwnTexts) {
  openWith(threeSheets(), false);
  typeOver(*dialog, "logic-studio-sheet-inspector-name", "Pump A");
  click("logic-studio-open-editor");
  EXPECT_EQ(inDialog<QLineEdit>("logic-studio-sheet-name")->text(), "Pump A");  // first shown now
  typeOver(*dialog, "logic-studio-sheet-name", "Pump B");
  EXPECT_EQ(held()["sheets"][0]["name"], "Pump B");
  // An edit in one name field changes the stored name but leaves the other field's typed text, so
  // the inspector may show "Pump A" while "Pump B" is stored.
  EXPECT_EQ(inDialog<QLineEdit>("logic-studio-sheet-inspector-name")->text(), "Pump A");
  click("logic-studio-back-to-collection");
  EXPECT_EQ(inDialog<QLineEdit>("logic-studio-sheet-inspector-name")->text(), "Pump A");
  click("logic-studio-sheet-row-s2");
  // Going to another function and back must not refill the field from the stored name: the typed
  // text is kept for each function.
  click("logic-studio-sheet-row-s1");
  EXPECT_EQ(inDialog<QLineEdit>("logic-studio-sheet-inspector-name")->text(), "Pump A");
  EXPECT_EQ(held()["sheets"][0]["name"], "Pump B");
}

TEST_F(LogicStudioDialogTest, EveryKeystrokeHandsAFreshWholeList) {
  openWith(threeSheets(), true);
  int reports = 0;
  // Keeps the handler that passes changes on to the project; the counting one below calls it, so
  // held() goes on following the edits.
  const auto forward = asked->onChanged;
  std::vector<std::size_t> sizes;
  QWidget* canvasBefore = dialog->findChild<QWidget*>("logic-studio-canvas");
  // The dialog is made again because the handler is part of what it is built from, so the counting
  // one has to be in place first.
  dialog.reset();
  asked->onChanged = [&](const std::vector<LogicSheet>& sheets) {
    ++reports;
    sizes.push_back(sheets.size());
    forward(sheets);
  };
  dialog = std::make_unique<views::logic::LogicStudioDialog>(*asked);
  dialog->show();
  // The new dialog starts in the collection view, so the editor is opened again. This is no change
  // to the list and must not add to the reports.
  click("logic-studio-open-editor");
  canvasBefore = inDialog("logic-studio-canvas");
  QLineEdit* name = inDialog<QLineEdit>("logic-studio-sheet-name");
  name->setFocus();
  QTest::keyClicks(name, "XY");
  EXPECT_EQ(reports, 2);
  // Two keys give two reports, each with all three functions and not just the edited one.
  EXPECT_EQ(sizes, (std::vector<std::size_t>{3, 3}));
  EXPECT_EQ(held()["sheets"][0]["name"], "PumpXY");
  EXPECT_EQ(inDialog("logic-studio-canvas"), canvasBefore);  // kept, not rebuilt
  // Were the field rebuilt after the first key, the second would go to a widget that is no longer
  // in use; the same pointer shows it was kept.
  EXPECT_EQ(inDialog<QLineEdit>("logic-studio-sheet-name"), name);
  EXPECT_EQ(name->text(), "PumpXY");
}

TEST_F(LogicStudioDialogTest, TheCloseButtonsOnlyClose) {
  for (const char* button : {"logic-studio-close", "logic-studio-cancel", "logic-studio-save"}) {
    SCOPED_TRACE(button);
    openWith(threeSheets(), false);
    click("logic-studio-add-sheet");
    click(button);
    EXPECT_FALSE(dialog->isVisible());
    // The three functions and the added one remain whichever button was pressed. Changes are
    // passed on as they are made, so cancel has nothing to take back and save nothing more to hand
    // over.
    EXPECT_EQ(heldNames().size(), 4U);
  }
}

}  // namespace

}  // namespace logic_studio_dialog_test
