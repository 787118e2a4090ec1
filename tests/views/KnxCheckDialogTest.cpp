// The KNX check dialog offscreen: its summary and rows, skipping rows down to "Continue", which rows
// offer Skip and Go to object, the skipped count with "show again", and the answers of its buttons.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include "RowGeometryCounter.h"
#include "WidgetLookup.h"
#include "views/knx/KnxCheckDialog.h"
#include "views/knx/KnxIssueRow.h"

namespace knx_check_dialog_test {

using namespace orbisane;
using namespace orbisane::views::knx;
using orbisane::testing::childNamed;

namespace {

// Derives the severity from the kind: noTypeInFile gives a warning and all other kinds give an
// error, so kPump counts as a warning and kPorch, kHall, kScene and kLogic as problems. The
// message is built from the address, which lets a test look for "Message of 4/4/4". Passing
// std::nullopt as objectId makes a finding with no object to go to.
KnxIssue finding(KnxIssueKind kind, const std::string& where, const std::string& address,
                 std::optional<std::string> objectId) {
  const KnxIssueSeverity severity =
      kind == KnxIssueKind::noTypeInFile ? KnxIssueSeverity::warning : KnxIssueSeverity::error;
  return {severity, kind, where, "Group Address", address, "Message of " + address, std::move(objectId)};
}

// The checked count is fixed at 7 whatever issues are passed, because kSummaryTail spells out "7
// group addresses"; change both together. The skipped argument stands for skips made before the
// dialog opens, not for skips clicked in it.
KnxCheckResult resultWith(std::vector<KnxIssue> issues, int skipped = 0, bool fileHasTypes = true) {
  KnxCheckResult result;
  result.ran = true;
  result.fileHasTypes = fileHasTypes;
  result.checkedCount = 7;
  result.issues = std::move(issues);
  result.skippedCount = skipped;
  return result;
}

// The part of the summary that stays the same while findings are left. Tests put the counts in
// front of it, for example "Found 1 problem" + kSummaryTail.
const QString kSummaryTail =
    " in the 7 group addresses this project uses, checked against the KNX file you imported. The gateway "
    "cannot "
    "use an address that is not in the file, or one with the wrong data type. Correct them in the project, "
    "skip an "
    "address you use on purpose without ETS knowing it, or deploy anyway.";

// The dialog shown over a window, with what it reports.
class KnxCheckDialogTest : public ::testing::Test {
 protected:
  // Returns while the dialog is still up, so a test can click in it afterwards. A second call
  // points dialog at the new one but keeps what skips and outcomes have gathered, so a test that
  // opens several dialogs has to clear them or expect the answers of all.
  KnxCheckDialog& open(const KnxCheckResult& result) {
    window.show();
    dialog = showKnxCheckDialog(
        &window, result, [this](const KnxIssue& issue) { skips.push_back(issue); },
        [this](const KnxCheckOutcome& outcome) { outcomes.push_back(outcome); });
    return *dialog;
  }

  // Gives null when no button has this name, which tests use to show that a button is not offered.
  // A hidden button is still found, so visibility has to be checked separately.
  QPushButton* button(const QString& name) { return dialog->findChild<QPushButton*>(name); }
  QString summary() { return childNamed<QLabel>(*dialog, "knx-check-summary")->text(); }
  // Sends a real mouse click to the middle of the button, so the button has to be visible. A
  // failed ASSERT here leaves this helper but not the test that called it.
  void click(const QString& name) {
    QPushButton* b = button(name);
    ASSERT_NE(b, nullptr) << name.toStdString();
    ASSERT_TRUE(b->isVisible()) << name.toStdString();
    QTest::mouseClick(b, Qt::LeftButton);
  }

  QWidget window;
  KnxCheckDialog* dialog = nullptr;
  std::vector<KnxIssue> skips;
  std::vector<KnxCheckOutcome> outcomes;
};

// One finding for each row behaviour the tests need: kScene is the kind that offers no Skip, kPump
// is the warning, and kLogic has no object id and so no Go to object.
const KnxIssue kPorch = finding(KnxIssueKind::notInFile, "Villa > Ground > Porch", "4/4/4", "porch");
const KnxIssue kHall = finding(KnxIssueKind::badFormat, "Villa > Ground > Hall", "1-1-1", "hall");
const KnxIssue kScene = finding(KnxIssueKind::typeMismatch, "Villa > Ground > Scene", "2/2/2", "scene");
const KnxIssue kPump = finding(KnxIssueKind::noTypeInFile, "Villa > Ground > Pump", "6/6/6", "pump");
const KnxIssue kLogic = finding(KnxIssueKind::notInFile, "Logic Studio > Rules > In", "5/5/5", std::nullopt);

}  // namespace

// The cases cover singular and plural on both sides and leave out a side whose count is zero:
// three issues with kPorch, kHall and kPump give two errors and one warning. The same finding
// passed twice counts twice, as {kPump, kPump} shows.
TEST_F(KnxCheckDialogTest, SummaryCountsProblemsAndWarningsLeft) {
  struct Case {
    std::vector<KnxIssue> issues;
    QString counts;
  };
  const std::vector<Case> cases = {
      {{kPorch, kHall, kPump}, "Found 2 problems and 1 warning"},
      {{kPump}, "Found 1 warning"},
      {{kPorch}, "Found 1 problem"},
      {{kPump, kPump}, "Found 2 warnings"},
      {{kScene, kPump, kPump}, "Found 1 problem and 2 warnings"},
  };
  for (const Case& c : cases) {
    open(resultWith(c.issues));
    EXPECT_EQ(summary(), c.counts + kSummaryTail);
    // Closed before the next case opens its own, so that two modal dialogs are not up at once.
    dialog->close();
  }
}

TEST_F(KnxCheckDialogTest, ShowsTitleRowsAndButtons) {
  KnxCheckDialog& d = open(resultWith({kPorch, kLogic}));
  EXPECT_EQ(d.objectName(), "knx-check-dialog");
  EXPECT_TRUE(d.isModal());
  // Bounds instead of an exact size, so fonts and styles of the platform can shift the layout a
  // little.
  EXPECT_GE(d.width(), 680);
  EXPECT_LE(d.width(), 720);
  EXPECT_LE(d.height(), 640);
  EXPECT_EQ(childNamed<QLabel>(d, "dialog-title")->text(),
            "KNX group addresses do not match the imported file");
  EXPECT_TRUE(childNamed<QWidget>(d, "knx-check-list")->isVisible());
  EXPECT_EQ(button("knx-check-deploy-anyway")->text(), "Deploy anyway");
  EXPECT_EQ(button("knx-check-fix")->text(), "Go back and fix");
  // The button exists from the start and is hidden while nothing is skipped. The note about
  // missing types below is different: it is not created at all when the file has types.
  EXPECT_FALSE(button("knx-check-show-skipped")->isVisible());
  EXPECT_EQ(d.findChild<QLabel*>("knx-check-no-types"), nullptr);
  // The three lines of a row.
  QStringList texts;
  // Gathers the text of all labels inside the list, so the check does not depend on how the labels
  // of a row are named or nested.
  for (QLabel* label : childNamed<QWidget>(d, "knx-check-list")->findChildren<QLabel*>())
    texts << label->text();
  for (const char* line : {"Villa > Ground > Porch", "Group Address: 4/4/4", "Message of 4/4/4"}) {
    EXPECT_TRUE(texts.contains(line)) << line;
  }
}

TEST_F(KnxCheckDialogTest, SaysWhenTheFileHasNoTypes) {
  KnxCheckDialog& d = open(resultWith({kPorch}, 0, false));
  EXPECT_EQ(childNamed<QLabel>(d, "knx-check-no-types")->text(),
            "The imported file has no data types, so only missing addresses were checked, not their types.");
}

TEST_F(KnxCheckDialogTest, OffersSkipAndGoToObjectWhereTheyApply) {
  open(resultWith({kScene, kHall, kPorch, kPump, kLogic}));
  struct Expect {
    KnxIssue issue;
    bool skip;
    bool go;
  };
  for (const Expect& e : {Expect{kScene, false, true}, Expect{kHall, true, true}, Expect{kPorch, true, true},
                          Expect{kPump, true, true}, Expect{kLogic, true, false}}) {
    SCOPED_TRACE(e.issue.skipKey());
    QPushButton* skip = button(QString::fromStdString("knx-check-skip-" + e.issue.skipKey()));
    EXPECT_EQ(skip != nullptr, e.skip);
    if (skip) {
      EXPECT_EQ(skip->toolTip(), "Do not report this address again for this project");
    }
    // kLogic has no object id and therefore no button name to look up, so its go value is not read
    // here. The count of Go buttons at the end covers it.
    if (e.issue.objectId) {
      EXPECT_EQ(button(QString::fromStdString("knx-check-go-" + *e.issue.objectId)) != nullptr, e.go);
    }
  }
  // The Logic Studio finding has no Go button at all: only the four objects have one.
  int goButtons = 0;
  for (QPushButton* b : dialog->findChildren<QPushButton*>())
    goButtons += b->objectName().startsWith("knx-check-go-");
  EXPECT_EQ(goButtons, 4);
}

// Skips an error, then another error, then the warning. The counts go from 2 problems and 1
// warning to 1 and 1 and then to nothing, and with the last row the list is hidden and the deploy
// button changes its text.
TEST_F(KnxCheckDialogTest, SkippingEveryFindingLeadsToContinue) {
  open(resultWith({kPorch, kLogic, kPump}));
  click(QString::fromStdString("knx-check-skip-" + kLogic.skipKey()));
  ASSERT_EQ(skips.size(), 1u);
  EXPECT_EQ(skips[0], kLogic);
  // findChild also finds hidden widgets, so null means that the button has left the dialog, not
  // merely that its row is hidden.
  EXPECT_EQ(button(QString::fromStdString("knx-check-skip-" + kLogic.skipKey())), nullptr);
  EXPECT_EQ(summary(), "Found 1 problem and 1 warning" + kSummaryTail);
  EXPECT_EQ(button("knx-check-show-skipped")->text(), "1 skipped, show again");
  EXPECT_TRUE(button("knx-check-show-skipped")->isVisible());
  EXPECT_EQ(button("knx-check-deploy-anyway")->text(), "Deploy anyway");

  click(QString::fromStdString("knx-check-skip-" + kPorch.skipKey()));
  click(QString::fromStdString("knx-check-skip-" + kPump.skipKey()));
  // The skip callback runs at each click and in click order, before the dialog has given an
  // answer.
  EXPECT_EQ(skips, (std::vector<KnxIssue>{kLogic, kPorch, kPump}));
  EXPECT_EQ(summary(), "Nothing left to fix. You can go on and deploy.");
  EXPECT_FALSE(dialog->findChild<QWidget*>("knx-check-list")->isVisible());
  EXPECT_EQ(button("knx-check-show-skipped")->text(), "3 skipped, show again");
  EXPECT_EQ(button("knx-check-deploy-anyway")->text(), "Continue");
  // Skipping the last finding does not answer by itself; the user still has to press Continue,
  // which gives the same answer as "Deploy anyway".
  EXPECT_TRUE(outcomes.empty());

  click("knx-check-deploy-anyway");
  EXPECT_EQ(outcomes, std::vector<KnxCheckOutcome>{KnxCheckOutcome::deployAnyway()});
}

// A file that matches little of a large project: a skip lays out the rows left together, not the whole
// list again for every row shown, which grew with the square of the findings and held the window for
// seconds at every skip of a few hundred.
TEST_F(KnxCheckDialogTest, ASkipLaysOutTheRowsLeftTogether) {
  // With 150 rows the limit below is 8 * 150 = 1200 placements. Laying out the whole list once for
  // each row would take about 150 * 150 = 22500, so the two behaviours are far apart. The index in
  // address and object id keeps the skip keys distinct.
  constexpr int kFindings = 150;
  std::vector<KnxIssue> issues;
  for (int i = 0; i < kFindings; ++i)
    issues.push_back(finding(KnxIssueKind::notInFile, "Villa > Room " + std::to_string(i),
                             "4/4/" + std::to_string(i), "object-" + std::to_string(i)));
  open(resultWith(issues));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
  // Created after the dialog is exposed, so that the layout done for opening it stays out of the
  // count. The predicate limits the count to issue rows.
  orbisane::testing::RowGeometryCounter counter(
      [](QObject* watched) { return dynamic_cast<KnxIssueRow*>(watched) != nullptr; });
  click(QString::fromStdString("knx-check-skip-" + issues.front().skipKey()));
  // Qt posts layout requests as events; without this the count could be read before the rows are
  // laid out.
  QCoreApplication::processEvents();
  ASSERT_EQ(skips.size(), 1u);
  // The last row must still be there and visible, as a low count would mean nothing if the rows
  // had gone.
  EXPECT_NE(button(QString::fromStdString("knx-check-skip-" + issues.back().skipKey())), nullptr);
  EXPECT_TRUE(button(QString::fromStdString("knx-check-skip-" + issues.back().skipKey()))->isVisible());
  EXPECT_LE(counter.count, 8 * kFindings);  // each row is placed a few times at most
}

// One skip from before and one made here add up to "2 skipped". Asking to show them again is
// handed back as an answer.
TEST_F(KnxCheckDialogTest, ShowAgainCountsEarlierAndNewSkips) {
  open(resultWith({kPorch, kHall}, 1));
  EXPECT_EQ(button("knx-check-show-skipped")->text(), "1 skipped, show again");
  click(QString::fromStdString("knx-check-skip-" + kHall.skipKey()));
  EXPECT_EQ(button("knx-check-show-skipped")->text(), "2 skipped, show again");
  click("knx-check-show-skipped");
  EXPECT_EQ(outcomes, std::vector<KnxCheckOutcome>{KnxCheckOutcome::showSkipped()});
}

TEST_F(KnxCheckDialogTest, EachButtonGivesItsAnswer) {
  struct Case {
    QString button;
    KnxCheckOutcome outcome;
  };
  const std::vector<Case> cases = {
      {"knx-check-fix", KnxCheckOutcome::fix()},
      {"knx-check-deploy-anyway", KnxCheckOutcome::deployAnyway()},
      {"knx-check-go-hall", KnxCheckOutcome::goToObject("hall")},
      {"dialog-close-button", KnxCheckOutcome::fix()},
  };
  for (const Case& c : cases) {
    // Removes the answer of the case before, so that the comparison below also shows that one
    // click gives exactly one answer and that closing adds no second one.
    outcomes.clear();
    open(resultWith({kPorch, kHall}));
    // Looked up as QAbstractButton, the common base, so the title bar's close button is found
    // whichever button class it is.
    QAbstractButton* b = dialog->findChild<QAbstractButton*>(c.button);
    ASSERT_NE(b, nullptr) << c.button.toStdString();
    b->click();
    EXPECT_EQ(outcomes, std::vector<KnxCheckOutcome>{c.outcome}) << c.button.toStdString();
  }
}

// Takes two ways out, the Escape key and close(). The second dialog has its only finding skipped
// and still answers with fix: a skip alone is no consent to deploy. The answers are not cleared in
// between, hence two of them at the end.
TEST_F(KnxCheckDialogTest, ClosingWithoutAnAnswerIsFix) {
  open(resultWith({kPorch}));
  QTest::keyClick(dialog, Qt::Key_Escape);
  EXPECT_EQ(outcomes, std::vector<KnxCheckOutcome>{KnxCheckOutcome::fix()});
  open(resultWith({kPorch}));
  click(QString::fromStdString("knx-check-skip-" + kPorch.skipKey()));
  dialog->close();
  EXPECT_EQ(outcomes, (std::vector<KnxCheckOutcome>{KnxCheckOutcome::fix(), KnxCheckOutcome::fix()}));
}

TEST_F(KnxCheckDialogTest, AClickOnTheWindowBeneathDoesNotCloseIt) {
  open(resultWith({kPorch}));
  // The tool's dialogs that do close on such a click lay a barrier over the windows beneath.
  EXPECT_EQ(dialog->findChild<QWidget*>("outside-click-barrier"), nullptr);
  QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(2, 2));
  EXPECT_TRUE(dialog->isVisible());
  // Closing without an answer would report fix, so an empty list also shows that no close was
  // begun.
  EXPECT_TRUE(outcomes.empty());
}

}  // namespace knx_check_dialog_test
