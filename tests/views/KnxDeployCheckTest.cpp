// The KNX check of the Deploy action with a real editing state and its project file: the answers it
// hands back, skips saved into the file whatever the user answers, "show again" clearing every skip
// and checking again, going to an object, and an editor that goes away while the dialog is open.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include "app/KnxDeployCheck.h"
#include "document/EditorShellPageState.h"
#include "services/ProjectFileService.h"
#include "support/TempHome.h"
#include "views/knx/KnxCheckDialog.h"

namespace knx_deploy_check_test {

using namespace orbisane;
using namespace orbisane::app;
using namespace orbisane::views::knx;
using orbisane::document::EditorShellPageState;

namespace {

// A skip key joins object id, field label, address and issue kind with "|". The same string ends
// the name of the row's Skip button and is what the project file stores, so tests use it for both.
constexpr const char* kPorchKey = "porch|Group Address|4/4/4|notInFile";
constexpr const char* kGateKey = "gate|Group Address|4/4/5|notInFile";

// Uses the id as the label too, and sets the group address as the only property, so the address
// alone decides whether the check finds something.
SmartObjectPtr switchOn(const std::string& id, const std::string& address) {
  SmartObject object;
  object.id = id;
  object.type = "switch";
  object.label = id;
  object.properties = std::make_shared<const Json>(Json{{"groupAddress", address}});
  return std::make_shared<const SmartObject>(std::move(object));
}

class KnxDeployCheckTest : public ::testing::Test {
 protected:
  // The import holds just 1/1/1, so hall matches while porch and gate, on 4/4/4 and 4/4/5, are not
  // in the file: a run has two findings unless a test changes the state between open and run.
  void open(bool autosave) {
    state = std::make_unique<EditorShellPageState>(autosave);
    ActiveProject header;
    header = header.with(&ActiveProject::name, "Villa Rosa");
    // Sets the path without writing anything there. A file found at it later therefore comes from
    // the check, which is what fileWritten relies on.
    header = header.with(&ActiveProject::file, ProjectFileService::fileFor("Villa Rosa"));
    state->project = header;
    state->onChanged = [this] { ++viewUpdates; };
    state->engines.knxGroupAddresses = {KnxGroupAddress("1/1/1", "Hall light", "1.001")};
    state->objects = {switchOn("hall", "1/1/1"), switchOn("porch", "4/4/4"), switchOn("gate", "4/4/5")};
    editor = std::make_unique<QWidget>();
    editor->show();
  }

  // Without findings the answer is already in answers when this returns. Otherwise a dialog is
  // left open as a child of the editor, and the answer comes with a later click.
  void run() {
    KnxDeployCheck::run(
        editor.get(), *state, [this](const std::string& id) { wentTo.push_back(id); },
        [this](const KnxDeployCheckAnswer& answer) { answers.push_back(answer); });
  }

  // The check dialog that is open now (the one shown last).
  KnxCheckDialog* dialog() {
    KnxCheckDialog* open = nullptr;
    for (KnxCheckDialog* d : editor->findChildren<KnxCheckDialog*>("knx-check-dialog")) {
      // A dialog that was closed can still be a child of the editor, so hidden ones are passed
      // over. With no visible dialog the result is null, which tests use to show that none was
      // opened.
      if (d->isVisible()) open = d;
    }
    return open;
  }

  void click(const std::string& name) {
    KnxCheckDialog* d = dialog();
    ASSERT_NE(d, nullptr);
    QPushButton* button = d->findChild<QPushButton*>(QString::fromStdString(name));
    ASSERT_NE(button, nullptr) << name;
    button->click();
  }

  // Reads the rows off their Skip buttons, so a finding that cannot be skipped would not be
  // listed. The objects used here give notInFile findings, which can be.
  std::vector<std::string> rowsShown() {
    std::vector<std::string> keys;
    for (QPushButton* b : dialog()->findChildren<QPushButton*>()) {
      // The prefix "knx-check-skip-" has 15 characters, so mid(15) leaves the skip key.
      if (b->objectName().startsWith("knx-check-skip-"))
        keys.push_back(b->objectName().mid(15).toStdString());
    }
    // Sorted so that tests compare which rows are shown and not their order; gate comes before
    // porch.
    std::sort(keys.begin(), keys.end());
    return keys;
  }

  // Loads the project file anew on each call, so it shows what was written and not what the state
  // holds.
  Json savedSkips() const { return ProjectFileService::load(state->project->file())["knxCheckSkipped"]; }
  bool fileWritten() const { return std::filesystem::exists(state->project->file()); }

  // Declared before the state and the editor, so the temporary home is set up before them and is
  // taken down after them.
  orbisane::testing::TempHome home;
  std::unique_ptr<EditorShellPageState> state;
  std::unique_ptr<QWidget> editor;
  int viewUpdates = 0;
  std::vector<std::string> wentTo;
  std::vector<KnxDeployCheckAnswer> answers;
};

}  // namespace

// Both cases go on to deploy without a dialog, but only the first has passed: three imported
// addresses cover the three objects. With an empty import there is nothing to check against, which
// is reported and does not hold up the deployment.
TEST_F(KnxDeployCheckTest, WithoutFindingsGoesOnAtOnce) {
  struct Case {
    std::vector<KnxGroupAddress> imported;
    QString summary;
    bool passed;
  };
  const std::vector<Case> cases = {
      {{KnxGroupAddress("1/1/1", "Hall", "1.001"), KnxGroupAddress("4/4/4", "Porch", "1.001"),
        KnxGroupAddress("4/4/5", "Gate", "1.001")},
       "KNX check passed: 3 group addresses checked, no problems.",
       true},
      {{},
       "KNX check not run: no ETS group address file is imported (Server > Engines > KNX > Import GA CSV).",
       false},
  };
  for (const Case& c : cases) {
    open(true);
    answers.clear();
    // Has to come after open, which sets its own import list, and before run, which reads it.
    state->engines.knxGroupAddresses = c.imported;
    run();
    EXPECT_EQ(dialog(), nullptr);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_TRUE(answers[0].deploy);
    EXPECT_EQ(answers[0].summary, c.summary);
    EXPECT_EQ(answers[0].passed, c.passed);
    EXPECT_FALSE(fileWritten());
  }
}

TEST_F(KnxDeployCheckTest, SkipIsSavedIntoTheFileEvenWhenTheUserThenFixes) {
  open(true);
  run();
  click(std::string("knx-check-skip-") + kPorchKey);
  EXPECT_FALSE(fileWritten());  // saved when the dialog closes
  click("knx-check-fix");
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_FALSE(answers[0].deploy);
  // Still two problems although one was skipped: the summary counts the findings the check had
  // before the dialog opened.
  EXPECT_EQ(answers[0].summary, "KNX check: 2 problems found.");
  EXPECT_FALSE(answers[0].passed);
  ASSERT_TRUE(fileWritten());
  EXPECT_EQ(savedSkips(), Json::array({kPorchKey}));
  // The skip was written together with the project, so nothing unsaved is left.
  EXPECT_FALSE(state->isDirty);
}

// With autosave off the skip is held in the editing state and the project is marked as changed;
// writing the file is left to the user.
TEST_F(KnxDeployCheckTest, WithoutAutosaveASkipOnlyMarksTheProjectUnsaved) {
  open(false);
  run();
  click(std::string("knx-check-skip-") + kPorchKey);
  click("knx-check-fix");
  EXPECT_FALSE(fileWritten());
  EXPECT_TRUE(state->isDirty);
  EXPECT_EQ(state->engines.knxCheckSkipped, std::set<std::string>{kPorchKey});
}

// The counterpart to the skip tests: closing the dialog without a skip neither writes the file nor
// marks the project as changed.
TEST_F(KnxDeployCheckTest, NoSkipSavesNothing) {
  open(true);
  run();
  click("knx-check-fix");
  EXPECT_FALSE(fileWritten());
  EXPECT_FALSE(state->isDirty);
}

TEST_F(KnxDeployCheckTest, DeployAnywaySpeaksOfTheFindingsOfTheCheckBeforeTheDialog) {
  open(true);
  // A key that matches no finding of this run. It must survive in the saved list, next to the new
  // skip, instead of being replaced by it.
  state->engines.knxCheckSkipped = {"earlier|Group Address|9/9/9|notInFile"};
  run();
  click(std::string("knx-check-skip-") + kGateKey);
  click("knx-check-deploy-anyway");
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_TRUE(answers[0].deploy);
  EXPECT_EQ(answers[0].summary, "KNX check: 2 problems left as they are.");
  EXPECT_FALSE(answers[0].passed);
  EXPECT_EQ(savedSkips(), Json::array({"earlier|Group Address|9/9/9|notInFile", kGateKey}));
}

TEST_F(KnxDeployCheckTest, ShowAgainClearsEverySkipSavesAndChecksAgain) {
  open(true);
  // One key that hides gate and one that matches no object any more. "Show again" has to remove
  // both, along with the skip for porch made in the first dialog.
  state->engines.knxCheckSkipped = {kGateKey, "stale|Group Address|7/7/7|notInFile"};
  run();
  EXPECT_EQ(rowsShown(), std::vector<std::string>{kPorchKey});
  click(std::string("knx-check-skip-") + kPorchKey);
  // Read after the skip, so that the rise checked below comes from "show again" and not from the
  // skip before it.
  const int updatesBefore = viewUpdates;
  click("knx-check-show-skipped");
  EXPECT_TRUE(state->engines.knxCheckSkipped.empty());
  EXPECT_EQ(savedSkips(), Json::array());
  EXPECT_GT(viewUpdates, updatesBefore);
  // "Show again" is handled inside the check: it gives the caller no answer and opens a second
  // dialog, which dialog() returns from here on.
  EXPECT_TRUE(answers.empty());
  ASSERT_NE(dialog(), nullptr);
  EXPECT_EQ(rowsShown(), (std::vector<std::string>{kGateKey, kPorchKey}));
  EXPECT_FALSE(dialog()->findChild<QPushButton*>("knx-check-show-skipped")->isVisible());

  // Skipping everything and continuing deploys with the findings of this second check.
  click(std::string("knx-check-skip-") + kPorchKey);
  click(std::string("knx-check-skip-") + kGateKey);
  click("knx-check-deploy-anyway");
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_TRUE(answers[0].deploy);
  EXPECT_EQ(answers[0].summary, "KNX check: 2 problems left as they are.");
  // The stale key does not come back: the saved list holds just the two skips made in the second
  // dialog.
  EXPECT_EQ(savedSkips(), Json::array({kGateKey, kPorchKey}));
}

// Going to an object hands on its id and also ends the check, with one answer that does not
// deploy, so the caller is not left waiting.
TEST_F(KnxDeployCheckTest, GoToObjectHandsTheIdOnAndDoesNotDeploy) {
  open(true);
  run();
  click("knx-check-go-gate");
  EXPECT_EQ(wentTo, std::vector<std::string>{"gate"});
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_FALSE(answers[0].deploy);
}

TEST_F(KnxDeployCheckTest, StopsWhenTheEditorIsGone) {
  open(true);
  run();
  // A QPointer turns null when its object is destroyed, so it can show that the dialog went with
  // its parent editor. No answer may follow, as the callbacks would reach an editor that no longer
  // exists.
  QPointer<KnxCheckDialog> shown = dialog();
  ASSERT_FALSE(shown.isNull());
  editor.reset();
  EXPECT_TRUE(shown.isNull());
  EXPECT_TRUE(answers.empty());
  EXPECT_FALSE(fileWritten());
}

}  // namespace knx_deploy_check_test
