/*
 * Drives the add-object dialog through its own widgets, first alone and then inside an editor
 * window. Alone, it gets two callbacks that merely record: an ordinary tile reports its type,
 * while the page tile first runs a second dialog and then reports the page created there. Search
 * and tab checks read the visible groups and tiles back as one nested list and compare it whole.
 * In the window the same clicks go through the editor, so those tests look at its objects, active
 * page and messages. The answer to the second dialog has to be scheduled before the click that
 * opens it.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTabBar>
#include <QTest>
#include <QTimer>

#include "views/CanvasWindowFixture.h"
#include "views/canvas/AddObjectDialog.h"

namespace add_object_dialog_test {

using orbisane::CreatePageResult;
using orbisane::PageSpec;
using orbisane::SmartObject;
using orbisane::views::AddObjectDialog;

namespace {

using Outline = std::vector<std::pair<QString, QStringList>>;

// The two kinds of result are kept apart so that a test can also show that the other callback was
// not called.
struct Picks {
  std::vector<std::string> added;
  std::vector<CreatePageResult> pages;
};

class AddObjectDialogTest : public ::testing::Test {
 protected:
  AddObjectDialogTest()
      : dialog([this](const std::string& type) { picks.added.push_back(type); },
               [this](const CreatePageResult& result) { picks.pages.push_back(result); }) {
    dialog.show();
    // Lets the pending show and focus events arrive, so the first test can check the size and the
    // focus right away.
    QCoreApplication::processEvents();
  }

  QLineEdit* search() { return dialog.findChild<QLineEdit*>("add-object-dialog-search"); }
  QTabBar* tabs() { return dialog.findChild<QTabBar*>("add-object-dialog-tabs"); }
  // The tab's label as shown: a tab drops a single "&" (it marks the shortcut letter) and shows "&&"
  // as one "&".
  QString tabLabel(int index) {
    const QString text = tabs()->tabText(index);
    QString shown;
    for (int i = 0; i < text.size(); ++i) {
      // On "Values && Panels" the first "&" is skipped, the index moves to the second and that one
      // is appended, giving "Values & Panels". The break covers a single "&" at the very end,
      // where there is no next character to read.
      if (text[i] == '&' && ++i >= text.size()) break;
      shown += text[i];
    }
    return shown;
  }

  // Replaces the search text instead of adding to it. The characters arrive as key events, as from
  // a user; an empty text just leaves the field cleared.
  void type(const QString& text) {
    search()->clear();
    QTest::keyClicks(search(), text);
  }

  void selectTab(const QString& label) {
    for (int i = 0; i < tabs()->count(); ++i) {
      if (tabLabel(i) == label) {
        // The tabs are painted by one widget and have no child widgets to click, so the click goes
        // to the bar at the centre of the tab's rectangle.
        QTest::mouseClick(tabs(), Qt::LeftButton, {}, tabs()->tabRect(i).center());
        return;
      }
    }
    ADD_FAILURE() << "no tab " << label.toStdString();
  }

  // The groups and tile labels the body shows, in order.
  Outline shown() {
    Outline outline;
    const QRegularExpression sectionName("^add-object-dialog-group-");
    // findChildren returns hidden widgets too. A group that does not match the search therefore
    // counts as gone only when its section has been taken out of the dialog, not when it is merely
    // hidden.
    for (QWidget* section : dialog.findChildren<QWidget*>(sectionName)) {
      QStringList labels;
      for (QAbstractButton* tile : section->findChildren<QAbstractButton*>()) labels << tile->text();
      outline.emplace_back(section->objectName().mid(QString("add-object-dialog-group-").size()), labels);
    }
    return outline;
  }

  QString noMatchText() {
    auto* label = dialog.findChild<QLabel*>("add-object-dialog-no-match");
    return label ? label->text() : QString();
  }

  QAbstractButton* tile(const QString& type) {
    return dialog.findChild<QAbstractButton*>("add-object-dialog-" + type);
  }

  // Declared before the dialog because members are destroyed in reverse order: the dialog goes
  // first, so its callbacks cannot reach lists that no longer exist.
  Picks picks;
  AddObjectDialog dialog;
};

// Closes the create-page dialog as soon as it is up: with its Create button after typing a name,
// or with Cancel when no name is given. Records the title it had.
void answerCreatePageDialog(QString* title, const QString& name) {
  // A timer is needed because the click that opens the dialog does not return until the dialog is
  // closed; the timer fires while it is up. The title must outlive that click. If no such dialog
  // is visible, the title stays empty and the caller's comparison fails.
  QTimer::singleShot(0, [title, name] {
    for (QWidget* top : QApplication::topLevelWidgets()) {
      if (top->objectName() != "create-page-dialog" || !top->isVisible()) continue;
      *title = top->windowTitle();
      if (name.isEmpty()) {
        QTest::mouseClick(top->findChild<QAbstractButton*>("create-page-cancel-button"), Qt::LeftButton);
      } else {
        QTest::keyClicks(top->findChild<QLineEdit*>("create-page-name-field"), name);
        QTest::mouseClick(top->findChild<QAbstractButton*>("create-page-create-button"), Qt::LeftButton);
      }
      // Stops after the first match, since the click has closed the dialog and the list of windows
      // may be out of date.
      return;
    }
  });
}

}  // namespace

TEST_F(AddObjectDialogTest, OpensAtItsSizeWithEmptySearchFocusedAndAllObjects) {
  EXPECT_EQ(dialog.size(), QSize(720, 560));
  EXPECT_EQ(dialog.windowTitle(), "Add Object");
  EXPECT_EQ(search()->text(), "");
  EXPECT_EQ(search()->placeholderText(), "Start typing object name...");
  EXPECT_TRUE(search()->hasFocus());
  QStringList tabLabels;
  for (int i = 0; i < tabs()->count(); ++i) tabLabels << tabLabel(i);
  EXPECT_EQ(tabLabels, (QStringList{"All objects", "Controls", "Values & Panels", "Communication & Media",
                                    "Actions", "Layout"}));
  EXPECT_EQ(tabs()->currentIndex(), 0);
  const Outline all = shown();
  // Must be an ASSERT, because the next check reads the fifth group. There are five groups for six
  // tabs, as "All objects" has no group of its own.
  ASSERT_EQ(all.size(), 5u);
  EXPECT_EQ(all[4],
            (std::pair<QString, QStringList>{"Layout", {"Picture", "Static Text", "Shape", "Line", "Page"}}));
}

TEST_F(AddObjectDialogTest, NeitherPopupNorEnergyMeterAppearOnAnyTab) {
  for (int i = 0; i < tabs()->count(); ++i) {
    tabs()->setCurrentIndex(i);
    for (const auto& [group, labels] : shown()) {
      // The list is searched for whole entries, so "Grid Meter" does not count as "Energy Meter".
      EXPECT_FALSE(labels.contains("Popup")) << group.toStdString();
      EXPECT_FALSE(labels.contains("Energy Meter")) << group.toStdString();
    }
  }
  EXPECT_EQ(tile("energy-meter"), nullptr);
}

// Matching ignores case and surrounding blanks, but the no-match text quotes the input as typed: "
// XyZ " keeps its blanks. Group names are not searched, since "panel" finds the seven panels but
// not "Grid Meter" from "Values & Panels". A match may lie inside a word, as "li" does in "Ceiling
// Fan".
TEST_F(AddObjectDialogTest, SearchAndTabsTable) {
  struct Case {
    const char* tab;
    const char* search;
    Outline expected;
    const char* noMatch;  // the no-match text, or nullptr when groups are shown
  };
  const Case cases[] = {
      {"All objects",
       "panel",
       {{"Values & Panels",
         {"Watering Panel", "Power Flow Panel", "AC Panel", "Generator Panel", "UPS Panel", "Solar Panel",
          "Solar Panel (Generic)"}}},
       nullptr},
      {"All objects", "PAGE ", {{"Layout", {"Page"}}}, nullptr},
      {"All objects", "xyz", {}, "No objects match \"xyz\"."},
      {"All objects", "  XyZ ", {}, "No objects match \"  XyZ \"."},
      {"Actions", "switch", {}, "No objects match \"switch\"."},
      {"Actions", "", {{"Actions", {"Action Button", "State Action"}}}, nullptr},
      {"Controls", "LAMP", {{"Controls", {"RGB Lamp"}}}, nullptr},
      {"All objects", "switch", {{"Controls", {"Switch", "Action Switches"}}}, nullptr},
      {"Values & Panels", "solar", {{"Values & Panels", {"Solar Panel", "Solar Panel (Generic)"}}}, nullptr},
      {"Values & Panels", "meter", {{"Values & Panels", {"Grid Meter"}}}, nullptr},
      {"Communication & Media", " WEB", {{"Communication & Media", {"Web Browser"}}}, nullptr},
      {"Communication & Media", "panel", {}, "No objects match \"panel\"."},
      {"Layout", "", {{"Layout", {"Picture", "Static Text", "Shape", "Line", "Page"}}}, nullptr},
      {"Layout", "popup", {}, "No objects match \"popup\"."},
      {"All objects",
       "li",
       {{"Controls", {"Dimmer Light", "Ceiling Fan"}},
        {"Values & Panels", {"Energy Flow Line"}},
        {"Layout", {"Line"}}},
       nullptr},
  };
  // The rows share one dialog, so each starts from the tab and search text left by the one before.
  // The tab changes while the old text is still there, and both must be applied afresh.
  for (const Case& c : cases) {
    selectTab(c.tab);
    type(c.search);
    const std::string what = std::string(c.tab) + " / \"" + c.search + "\"";
    EXPECT_EQ(shown(), c.expected) << what;
    EXPECT_EQ(noMatchText(), c.noMatch ? QString(c.noMatch) : QString()) << what;
  }
}

TEST_F(AddObjectDialogTest, ATileAddsItsTypeAndCloses) {
  type("fan");
  ASSERT_NE(tile("ceiling-fan"), nullptr);
  QTest::mouseClick(tile("ceiling-fan"), Qt::LeftButton);
  EXPECT_EQ(picks.added, (std::vector<std::string>{"ceiling-fan"}));
  EXPECT_TRUE(picks.pages.empty());
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(AddObjectDialogTest, TheCloseButtonAddsNothing) {
  QTest::mouseClick(dialog.findChild<QAbstractButton*>("dialog-close-button"), Qt::LeftButton);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
  EXPECT_TRUE(picks.added.empty());
}

// The empty name makes the helper press Cancel. The dialog must then be exactly as it was left:
// tab 5 is Layout, and of its tiles only "Page" contains "pa" ("Shape" does not).
TEST_F(AddObjectDialogTest, PageStaysOpenWhenTheCreatePageDialogIsCancelled) {
  selectTab("Layout");
  type("pa");
  QString title;
  answerCreatePageDialog(&title, "");
  QTest::mouseClick(tile("page"), Qt::LeftButton);
  EXPECT_EQ(title, "Create Page");
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_TRUE(picks.pages.empty());
  EXPECT_TRUE(picks.added.empty());
  EXPECT_EQ(search()->text(), "pa");
  EXPECT_EQ(tabs()->currentIndex(), 5);
  EXPECT_EQ(shown(), (Outline{{"Layout", {"Page"}}}));
}

TEST_F(AddObjectDialogTest, PageHandsTheCreatedPageOnAndCloses) {
  QString title;
  answerCreatePageDialog(&title, "Kitchen");
  QTest::mouseClick(tile("page"), Qt::LeftButton);
  EXPECT_EQ(title, "Create Page");
  // Only the name was typed; the other four values are what the create-page dialog offers by
  // itself, so a change of its defaults shows up here.
  EXPECT_EQ(picks.pages, (std::vector<CreatePageResult>{{"Kitchen", "Arial Bold", 16, false, 70}}));
  EXPECT_TRUE(picks.added.empty());
  EXPECT_FALSE(dialog.isVisible());
}

// In the editor window: the toolbar's "Add" opens the dialog, and a tile adds through the editor.
class AddObjectDialogInWindow : public orbisane::testing::CanvasWindowTest {
 protected:
  // Presses "Add"; the dialog that opens, or none.
  AddObjectDialog* openFromToolbar() {
    QTest::mouseClick(page->findChild<QWidget*>("toolbar-action-Add"), Qt::LeftButton);
    // The dialog can be fetched after the click because the toolbar opens it as a modal window
    // without blocking. The cast gives null if some other window is modal, and pick() stops on
    // that.
    auto* dialog = qobject_cast<AddObjectDialog*>(QApplication::activeModalWidget());
    EXPECT_NE(dialog, nullptr);
    return dialog;
  }
  // Picks the tile of the type; the dialog closes after the pick.
  void pick(AddObjectDialog* dialog, const QString& type) {
    ASSERT_NE(dialog, nullptr);
    // The dialog may be deleted when it closes, and a plain pointer would then dangle; QPointer
    // turns null instead.
    QPointer<AddObjectDialog> open(dialog);
    auto* tile = dialog->findChild<QAbstractButton*>("add-object-dialog-" + type);
    ASSERT_NE(tile, nullptr) << type.toStdString();
    QTest::mouseClick(tile, Qt::LeftButton);
    // Deferred deletions normally wait for control to return to the event loop, which does not
    // happen inside a test body, so they are carried out here. The check below accepts a dialog
    // that is deleted or just hidden.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(open.isNull() || !open->isVisible()) << "the dialog closes after a pick";
  }
  void addFromToolbar(const QString& type) { pick(openFromToolbar(), type); }
  QString message() {
    auto* bar = page->findChild<QLabel*>("message-bar");
    return bar && bar->isVisible() ? bar->text() : QString();
  }
};

TEST_F(AddObjectDialogInWindow, ATileAddsItsObjectCentredOnThePage) {
  addFromToolbar("switch");
  // The project starts with three objects, so a fourth means exactly one was added, and the new
  // one stands last.
  ASSERT_EQ(state().objects.size(), 4u);
  const SmartObject& added = *state().objects.back();
  EXPECT_EQ(added.type, "switch");
  EXPECT_EQ(added.pageId, "page-1");
  EXPECT_EQ(state().selection.primary, added.id);
  // 56 x 56 centred on the middle of 1280 x 800: (612, 372), snapped to (608, 368).
  EXPECT_EQ(positionOf(added.id), QPointF(608, 368));
}

// The refusal comes from the editor, not from the dialog: the tile can be picked and the dialog
// closes as usual, but the object count stays at three and the message bar gives the reason.
TEST_F(AddObjectDialogInWindow, OnAPanelWithoutPagesTheEditorRefusesAndTheDialogCloses) {
  state().selectPanel("panel-2");
  addFromToolbar("graph");
  EXPECT_EQ(message(), "Create a Page first, then add widgets inside that Page.");
  EXPECT_EQ(state().objects.size(), 3u);
}

TEST_F(AddObjectDialogInWindow, PageCreatesAPageThatBecomesActive) {
  AddObjectDialog* dialog = openFromToolbar();
  QString title;
  // Scheduled after the first dialog is open and just before the pick. The timer fires once, so if
  // it ran while the toolbar click was being handled, it would find no create-page dialog and be
  // used up.
  answerCreatePageDialog(&title, "Garden");
  pick(dialog, "page");
  EXPECT_EQ(title, "Create Page");
  const PageSpec* active = state().activePage();
  ASSERT_NE(active, nullptr);
  EXPECT_EQ(active->name(), "Garden");
  EXPECT_EQ(active->panelId(), "panel-1");
  EXPECT_FALSE(active->isPopup());
}

// A click on the empty part of the results, below the last tiles, leaves the keys with the search.
TEST_F(AddObjectDialogTest, AClickInTheEmptyResultsKeepsTheSearchFocus) {
  QApplication::setActiveWindow(&dialog);
  search()->setFocus();
  type("switch");
  auto* body = dialog.findChild<QScrollArea*>("add-object-dialog-body");
  ASSERT_NE(body, nullptr);
  // The point is centred and four pixels above the lower edge. The search for "switch" leaves one
  // group with two tiles, which keeps that area empty.
  const QPoint emptyPart(body->viewport()->width() / 2, body->viewport()->height() - 4);
  QWidget* under = body->viewport()->childAt(emptyPart);
  // The test click goes straight to the given widget without looking for the one under the point.
  // The deepest child there is therefore found first and the point mapped into its coordinates;
  // with no child, the viewport itself gets the click.
  QTest::mouseClick(under != nullptr ? under : body->viewport(), Qt::LeftButton, {},
                    under != nullptr ? under->mapFrom(body->viewport(), emptyPart) : emptyPart);
  EXPECT_EQ(dialog.focusWidget(), search());
  // Typed into whatever holds the focus, not into the search field directly, so the added "x"
  // proves where the keys really go.
  QTest::keyClicks(dialog.focusWidget(), "x");
  EXPECT_EQ(search()->text(), "switchx");
}

}  // namespace add_object_dialog_test
