// The Logic Studio's form: its switch, label and Configure button with the count of enabled Logic
// Functions, the save rules, help, a project that only shows the form and the dialog saving unchanged,
// and the form and dialog opened from the Server tree's node of the real pane.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "document/EditorShellPageState.h"
#include "services/ProjectFileService.h"
#include "support/FileBytes.h"
#include "support/RichProjectFixture.h"
#include "support/TempHome.h"
#include "views/LogicStudioPane.h"
#include "views/ModalWatcher.h"
#include "views/WidgetLookup.h"
#include "views/controls/ToggleSwitch.h"
#include "views/inspector/PropertiesPane.h"
#include "views/logic/LogicCanvasArea.h"

namespace logic_studio_form_test {

using namespace orbisane;
using orbisane::testing::logicSheetJson;
using orbisane::testing::readBytes;
using orbisane::testing::typeOver;

namespace {

class LogicStudioFormTest : public orbisane::testing::LogicStudioPane {};

// The service is off and "Fan" is the one sheet of three that is off, so the button starts at 2/3.
// "Pump" comes first, which makes it the sheet that openEditor() shows.
Json threeFunctions() {
  return Json{{"enabled", false},
              {"label", "Logic"},
              {"sheets", Json::array({logicSheetJson("s1", "Pump"), logicSheetJson("s2", "Fan", false),
                                      logicSheetJson("s3", "Lights")})}};
}

// open() without an argument passes null, so the project has no Logic Studio block and the values
// checked here are what the form shows without one: off, "Logic Studio" and no functions.
TEST_F(LogicStudioFormTest, TheFormShowsTheSettings) {
  open();
  EXPECT_EQ(form->objectName(), "logic-studio-properties-list");
  EXPECT_FALSE(named<views::ToggleSwitch>("logic-studio-properties-enabled")->isChecked());
  EXPECT_EQ(named<QLineEdit>("logic-studio-properties-label")->text(), "Logic Studio");
  EXPECT_EQ(named<QPushButton>("logic-studio-properties-configure")->text(),
            "Configure Logic Studio (No functions configured)");
}

// Switching the first sheet off takes the count from 2/3 to 1/3 while the dialog is still open, so
// the form follows the editing state and does not wait for the dialog to close.
TEST_F(LogicStudioFormTest, TheButtonCountsTheEnabledFunctionsAndFollowsTheDialog) {
  open(threeFunctions());
  EXPECT_EQ(named<QPushButton>("logic-studio-properties-configure")->text(),
            "Configure Logic Studio (2/3 enabled)");
  openEditor();
  QTest::mouseClick(inDialog("logic-studio-sheet-enabled"), Qt::LeftButton);
  EXPECT_EQ(named<QPushButton>("logic-studio-properties-configure")->text(),
            "Configure Logic Studio (1/3 enabled)");
  EXPECT_EQ(held()["sheets"][0]["enabled"], false);
  EXPECT_EQ(held()["label"], "Logic");
  // Cancel hides the dialog without rolling anything back.
  click("logic-studio-cancel");
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(held()["sheets"][0]["enabled"], false);  // closing keeps every edit
}

// The two controls save differently: the switch has written the file by the time click() returns
// and leaves the state clean, while typing in the label only marks the state dirty until an
// autosave.
TEST_F(LogicStudioFormTest, SwitchingTheServiceSavesAtOnceAndTheLabelWaitsForTheAutosave) {
  open(threeFunctions());
  named<views::ToggleSwitch>("logic-studio-properties-enabled")->click();
  EXPECT_EQ(saved()["enabled"], true);
  EXPECT_FALSE(state.isDirty);
  // Taken after the switch has saved, so a later difference could only come from the label.
  const std::string afterSwitch = readBytes(file);
  // An emptied label is held as the empty text and is not replaced by "Logic Studio".
  typeOver(*form, "logic-studio-properties-label", "");
  EXPECT_EQ(held()["label"], "");
  EXPECT_TRUE(state.isDirty);
  EXPECT_EQ(readBytes(file), afterSwitch);
  // The spaces around the text reach the file untrimmed.
  typeOver(*form, "logic-studio-properties-label", " Rules ");
  state.autosaveNow();
  EXPECT_EQ(saved()["label"], " Rules ");
}

TEST_F(LogicStudioFormTest, AnEditInTheDialogWaitsForTheAutosave) {
  open(threeFunctions());
  configure();
  click("logic-studio-add-sheet");
  // The new sheet goes to the end, and as the fourth one it is named with a 4.
  EXPECT_EQ(heldNames(), (std::vector<std::string>{"Pump", "Fan", "Lights", "Logic Function 4"}));
  EXPECT_EQ(readBytes(file), fileBefore);
  state.autosaveNow();
  EXPECT_EQ(saved()["sheets"].size(), 4U);
  EXPECT_EQ(saved()["sheets"][3]["name"], "Logic Function 4");
  // Saving the added sheet leaves the service switched off as it was.
  EXPECT_EQ(saved()["enabled"], false);
}

TEST_F(LogicStudioFormTest, PressingAGroupShowsItsHelp) {
  open();
  struct HelpCase {
    const char* control;
    const char* title;
    const char* textStart;
  };
  const HelpCase cases[] = {
      {"logic-studio-properties-enabled", "Enabled", "Click any field below to see what it does."},
      {"logic-studio-properties-label", "Label", "The name of this service"},
      {"logic-studio-properties-configure", "Configure Logic Studio",
       "Opens the editor of the Logic Functions"},
  };
  for (const HelpCase& c : cases) {
    SCOPED_TRACE(c.control);
    // Emptied for each control, so that back() below can only be help reported by this press.
    helps.clear();
    // Press and release are sent near the control's top left corner. A click on Configure that
    // results from them opens no dialog, as the fixture's callback just stores the request.
    QTest::mousePress(named(c.control), Qt::LeftButton, {}, QPoint(4, 4));
    QTest::mouseRelease(named(c.control), Qt::LeftButton, {}, QPoint(4, 4));
    ASSERT_FALSE(helps.empty());
    EXPECT_EQ(helps.back().title, c.title);
    EXPECT_TRUE(helps.back().text.startsWith(c.textStart)) << helps.back().text.toStdString();
  }
}

// Opening the form and the dialog, looking through both views, the palette and the zoom changes nothing.
TEST_F(LogicStudioFormTest, OnlyLookingSavesTheProjectUnchanged) {
  // The record holds things a careless load and save would lose: a wire whose source "gone" is no
  // block of the sheet, and a key "extra" beside the known ones.
  Json studio = threeFunctions();
  studio["sheets"][0]["nodes"] =
      Json::array({orbisane::testing::logicNodeJson("n1", "logic", "And", 100, 60)});
  studio["sheets"][0]["connections"] = Json::array({orbisane::testing::logicWireJson("w1", "gone", "n1")});
  studio["extra"] = 7;
  open(studio);
  openEditor();
  // The steps go through the collection, the editor view and back, and end with the save button,
  // which must not write or mark anything either when nothing was edited.
  click("logic-studio-sheet-row-s2");
  click("logic-studio-palette-group-logic");
  typeOver(*dialog, "logic-studio-block-search", "relay");
  click("logic-studio-zoom-in");
  click("logic-studio-zoom-fit");
  click("logic-studio-back-to-collection");
  click("logic-studio-sheet-row-s3");
  click("logic-studio-save");
  settle();
  // Three levels are compared: the dirty flag, the JSON the state would write, and the bytes on
  // disk. A normalised value that raises no flag would still show in the second.
  EXPECT_FALSE(state.isDirty);
  EXPECT_EQ(state.buildProjectJson(*state.project, state.project->gateway()).dump(), heldBefore);
  EXPECT_EQ(readBytes(file), fileBefore);
}

// The real pane shows the form for the Server tree's node; Configure runs the real dialog modally, in
// which a Logic Function is added and a block placed from the palette, and both reach the saved file.
TEST(LogicStudioInThePane, TheServerTreesNodeOpensTheEditor) {
  orbisane::testing::TempHome home;
  document::EditorShellPageState state{true};
  views::inspector::PropertiesPane pane{state, [](const forms::ReportedHelp&) {}};
  const auto path = home.path() / "villa.json";
  state.openProjectMap(orbisane::testing::richProjectMap(), path);
  pane.showSelection({"internal-service:logic-studio", std::nullopt, std::nullopt});
  ASSERT_NE(pane.currentForm(), nullptr);
  EXPECT_EQ(pane.currentFormKey(), "logic-studio-properties");
  EXPECT_EQ(pane.currentForm()->findChild<QLabel*>("placeholder-form-title"), nullptr);
  auto* configure = pane.currentForm()->findChild<QPushButton*>("logic-studio-properties-configure");
  ASSERT_NE(configure, nullptr);
  // The rich project may bring sheets of its own, so the result is measured against this count.
  const std::size_t before = state.engines.logicStudio.sheets().size();
  // The click on Configure does not return before the modal dialog has closed, so what is to
  // happen inside the dialog must be set up beforehand.
  orbisane::testing::ModalWatcher watcher;
  watcher.inspect = [](QWidget& dialog) {
    QTest::mouseClick(dialog.findChild<QWidget*>("logic-studio-add-sheet"), Qt::LeftButton);
    // The editor has to open on the sheet just added, since the block is expected in the last
    // sheet below.
    QTest::mouseClick(dialog.findChild<QWidget*>("logic-studio-open-editor"), Qt::LeftButton);
    QTest::mouseClick(dialog.findChild<QWidget*>("logic-studio-add-block"), Qt::LeftButton);
  };
  watcher.closeNextModal();
  configure->click();
  EXPECT_EQ(watcher.seen, "logic-studio");
  const auto& sheets = state.engines.logicStudio.sheets();
  ASSERT_EQ(sheets.size(), before + 1);
  ASSERT_EQ(sheets.back().nodes().size(), 1U);
  EXPECT_EQ(sheets.back().nodes()[0].type(), "Constant Value");
  // Writes the edits out before the file is read back, as dialog edits wait for the autosave.
  state.autosaveNow();
  const Json saved = ProjectFileService::load(path)["logicStudio"]["sheets"];
  EXPECT_EQ(saved.back()["nodes"][0]["category"], "input");
}

}  // namespace

}  // namespace logic_studio_form_test
