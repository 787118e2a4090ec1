/*
 * Drives the canvas context menu with synthetic mouse events and checks where it opens, which rows
 * it has and what those rows ask of the editor. It works at three depths: an area whose callbacks
 * write into a Calls log, an area wired by hand to an editing state, and the complete editor
 * window. The usual path is a right click on a child of the area, a look at menu(), a click on a
 * row found by its object name, and a comparison of the log or the state. Helpers flush
 * DeferredDelete events, so that widgets scheduled for deletion are gone before the next lookup.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTest>
#include <QTimer>

#include "document/EditingTestSupport.h"
#include "views/CanvasWindowFixture.h"
#include "views/canvas/CanvasContextMenuArea.h"

namespace canvas_context_menu_test {

using orbisane::CreatePageResult;
using orbisane::SmartObject;
using orbisane::views::CanvasContextMenu;
using orbisane::views::CanvasContextMenuArea;
using orbisane::views::CanvasContextMenuInputs;

namespace {

QString pointText(QPointF point) { return QStringLiteral("(%1, %2)").arg(point.x()).arg(point.y()); }

// Everything the menu asked of the editor, one line per call.
struct Calls {
  // Kept in call order and compared as a whole list, so an extra or reordered call fails a test as
  // well as a missing one.
  QStringList lines;
  // Results are kept as values, not as text, so that a test can compare whole results.
  std::vector<CreatePageResult> pages;

  // The callbacks capture this, so the Calls object must stay at its address and outlive any area
  // that holds these inputs. Nothing here empties the log; a test that reuses it clears it between
  // cases.
  CanvasContextMenuInputs inputs(std::optional<QString> subject, std::optional<std::string> selectedId) {
    CanvasContextMenuInputs in;
    in.createPage = [this](const CreatePageResult& result) { pages.push_back(result); };
    in.addObject = [this](const std::string& type, QPointF point) {
      lines << "add " + QString::fromStdString(type) + " at " + pointText(point);
    };
    in.subjectText = std::move(subject);
    in.selectedObjectId = std::move(selectedId);
    in.remove = [this] { lines << "remove"; };
    in.cut = [this] { lines << "cut"; };
    in.copy = [this] { lines << "copy"; };
    in.duplicate = [this] { lines << "duplicate"; };
    in.paste = [this](QPointF point) { lines << "paste at " + pointText(point); };
    in.pasteWithoutSuffix = [this](QPointF point) { lines << "paste without suffix at " + pointText(point); };
    in.showArrange = [this] { lines << "show arrange"; };
    in.showMessage = [this](const QString& text, int ms) {
      lines << QStringLiteral("message %1 for %2 ms").arg(text).arg(ms);
    };
    return in;
  }
};

// A window with a side bar and, beside it, the area around a canvas stand-in that takes its own clicks.
class CanvasContextMenuTest : public ::testing::Test {
 protected:
  // Without margins or spacing, window coordinates can be read off directly: x below 150 is the
  // side bar, x from 150 on is the area. The click points in the tests rely on this split.
  CanvasContextMenuTest() {
    auto* layout = new QHBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    side = new QWidget;
    side->setFixedWidth(150);
    layout->addWidget(side);
    canvas = new QWidget;
    canvas->setObjectName("canvas");
    button = new GreedyChild(canvas);
    area = new CanvasContextMenuArea(canvas, calls.inputs(std::nullopt, std::nullopt));
    layout->addWidget(area, 1);
    window.resize(1000, 700);
    window.show();
    // Lets the show and layout events run, so that positions are final before a test maps points
    // between widgets.
    QCoreApplication::processEvents();
  }

  // A child of the canvas that takes every mouse event itself.
  class GreedyChild : public QWidget {
   public:
    explicit GreedyChild(QWidget* parent) : QWidget(parent) { setGeometry(10, 10, 100, 100); }

   protected:
    // An accepted event does not propagate to the parent, so the area cannot learn of clicks on
    // this child by ordinary propagation.
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
    void mouseReleaseEvent(QMouseEvent* event) override { event->accept(); }
  };

  // A button pressed and released at a point of the window, on whatever child is there; a menu that
  // this closed is gone afterwards.
  void clickAt(QPoint windowPoint, Qt::MouseButton button) {
    // childAt yields the topmost child at the point, so while a menu is open the click goes to the
    // menu or its layer and not to what lies beneath.
    QWidget* target = window.childAt(windowPoint);
    if (target == nullptr) target = &window;
    const QPoint local = target->mapFrom(&window, windowPoint);
    QTest::mousePress(target, button, {}, local);
    QTest::mouseRelease(target, button, {}, local);
    // The flush must come after the release: a press that closes the menu may have scheduled the
    // target for deletion while the release still needs it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  void rightClickAt(QPoint windowPoint) { clickAt(windowPoint, Qt::RightButton); }

  CanvasContextMenu* menu() { return area->menu(); }
  // In window coordinates, whatever the menu's parent is. The menu must be open, because menu() is
  // dereferenced unchecked.
  QRect menuGeometry() { return QRect(menu()->mapTo(&window, QPoint(0, 0)), menu()->size()); }

  // Clicks the centre of the row. A failed ASSERT in here leaves only this helper, so the calling
  // test carries on after a missing row.
  void clickRow(const QString& name) {
    auto* row = window.findChild<QWidget*>(name);
    ASSERT_NE(row, nullptr) << name.toStdString();
    QTest::mouseClick(row, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // Callbacks receive global points, so an expected window point is mapped first and then
  // formatted in the same way as the log.
  QString globalText(QPoint windowPoint) { return pointText(window.mapToGlobal(windowPoint)); }

  // Declared before window and therefore destroyed after it: the area inside the window holds
  // callbacks that point into this object.
  Calls calls;
  QWidget window;
  QWidget* side = nullptr;
  QWidget* canvas = nullptr;
  QWidget* button = nullptr;
  CanvasContextMenuArea* area = nullptr;
};

// Answers the create-page dialog when it is up: cancels it, or creates a page of the name.
void answerCreatePageDialog(QString* title, const QString& name) {
  // Must be armed before the click that opens the dialog. The timer fires while that click is
  // still waiting for the dialog's answer, and it writes through title, a pointer to the caller's
  // local. If no such dialog is visible at that moment, title stays unchanged.
  QTimer::singleShot(0, [title, name] {
    for (QWidget* top : QApplication::topLevelWidgets()) {
      if (top->objectName() != "create-page-dialog" || !top->isVisible()) continue;
      *title = top->windowTitle();
      if (name.isEmpty()) {
        QTest::mouseClick(top->findChild<QAbstractButton*>("create-page-cancel-button"), Qt::LeftButton);
      } else {
        auto* field = top->findChild<QLineEdit*>("create-page-name-field");
        // Any name the field already holds would otherwise mix with the typed one.
        field->clear();
        QTest::keyClicks(field, name);
        QTest::mouseClick(top->findChild<QAbstractButton*>("create-page-create-button"), Qt::LeftButton);
      }
      // Returns at once, because the click may have destroyed widgets whose pointers are still in
      // the list being walked.
      return;
    }
  });
}

}  // namespace

// Press and release are sent separately to pin down the moment of opening. They go to the child
// that accepts its mouse events, so the test also shows that such a child does not keep the menu
// from opening.
TEST_F(CanvasContextMenuTest, OpensOnReleaseOfTheRightButtonInsideTheArea) {
  QTest::mousePress(button, Qt::RightButton, {}, QPoint(5, 5));
  EXPECT_EQ(menu(), nullptr) << "not on press";
  QTest::mouseRelease(button, Qt::RightButton, {}, QPoint(5, 5));
  ASSERT_NE(menu(), nullptr);
  const QPoint clicked = button->mapTo(&window, QPoint(5, 5));
  EXPECT_EQ(menuGeometry().topLeft(), clicked);
  // The two columns share one pixel: 225 + 245 - 1 = 469, the width that the placement cases
  // subtract as well.
  EXPECT_EQ(menu()->width(), 225 + 245 - 1);
  // The window is 700 high; 700 - 120 = 580 is above the limit, so 360 applies.
  EXPECT_EQ(menu()->height(), 360);
  EXPECT_EQ(window.findChild<QWidget*>("canvas-context-menu-main")->height(), 360);
  EXPECT_EQ(window.findChild<QWidget*>("canvas-context-menu-flyout")->height(), 360);
  EXPECT_TRUE(calls.lines.isEmpty());
}

// Each of the two conditions is missing once: the left button inside the area, then the right
// button outside it.
TEST_F(CanvasContextMenuTest, OtherClicksOpenNothing) {
  QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(300, 300));
  QTest::mouseClick(side, Qt::RightButton, {}, QPoint(20, 20));
  EXPECT_EQ(menu(), nullptr);
}

TEST_F(CanvasContextMenuTest, OnlyOneMenuIsOpenAndAClickBesideItClosesIt) {
  rightClickAt({400, 100});
  ASSERT_NE(menu(), nullptr);
  auto* layer = window.findChild<QWidget*>("canvas-context-menu-layer");
  ASSERT_NE(layer, nullptr);
  // The layer spans the side bar too, so a click anywhere in the window can land on it.
  EXPECT_EQ(layer->geometry(), window.rect());
  // Opening again closes the open menu first.
  area->showMenu(window.mapToGlobal(QPointF(500, 500)));
  // The first menu may still be waiting for its deletion, and findChildren would then count two.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(window.findChildren<CanvasContextMenu*>().size(), 1);
  ASSERT_NE(menu(), nullptr);
  // 500 + 469 = 969 stays clear of the right margin at 992, so x is kept. 500 + 360 would pass the
  // bottom edge, so y becomes 332.
  EXPECT_EQ(menuGeometry().topLeft(), QPoint(500, 700 - 360 - 8));
  // Clicks inside the menu that hit no row do nothing.
  const QPoint belowTheRows = menuGeometry().topLeft() + QPoint(100, 340);
  clickAt(belowTheRows, Qt::LeftButton);
  clickAt(belowTheRows, Qt::RightButton);
  EXPECT_NE(menu(), nullptr);
  // A click beside it closes it and does nothing else, whatever the button and wherever it is.
  struct Case {
    QPoint point;
    Qt::MouseButton button;
  };
  // The menu covers x 400 to 868 and y 100 to 459, and these points all lie outside. (20, 20) is
  // over the side bar. The right click at (300, 50) is over the area, yet it must only close the
  // menu and not open another one there.
  const Case cases[] = {
      {{200, 600}, Qt::LeftButton}, {{300, 50}, Qt::RightButton},   {{20, 20}, Qt::RightButton},
      {{20, 20}, Qt::LeftButton},   {{990, 690}, Qt::MiddleButton},
  };
  for (const Case& c : cases) {
    // Opened by call and not by a click, so the click of the case is the only mouse input in the
    // round.
    area->showMenu(window.mapToGlobal(QPointF(400, 100)));
    ASSERT_NE(menu(), nullptr);
    clickAt(c.point, c.button);
    EXPECT_EQ(menu(), nullptr) << c.point.x() << ", " << c.point.y() << " button " << c.button;
    EXPECT_EQ(window.findChild<QWidget*>("canvas-context-menu-layer"), nullptr);
  }
  EXPECT_TRUE(calls.lines.isEmpty());
}

// The click point is kept where the menu fits and otherwise pulled inwards. A click at (995, 695)
// in 1000 x 700 gives (523, 332), while one at (160, 3) keeps its x and only moves down to y 8.
TEST_F(CanvasContextMenuTest, StaysEightPixelsInsideTheWindow) {
  struct Case {
    QSize window;
    QPoint click;
    // Where both margins cannot be kept, the left and top ones win: 400 - 469 - 8 = -77 and 200 -
    // 200 - 8 = -8 are both raised to 8.
    QPoint expectedTopLeft;
  };
  // 1000 x 700: 360 high (the flyout's limit); 800 x 400: 280 high (the window's limit, 400 - 120);
  // below 320 the least height, 200. A window narrower than the menu plus 16 puts it at the left
  // margin; one lower than the menu plus 16 at the top margin.
  const Case cases[] = {
      {{1000, 700}, {995, 695}, {1000 - 469 - 8, 700 - 360 - 8}},
      {{1000, 700}, {160, 3}, {160, 8}},
      {{800, 400}, {780, 380}, {800 - 469 - 8, 400 - 280 - 8}},
      {{400, 250}, {390, 240}, {8, 250 - 200 - 8}},
      {{400, 200}, {390, 190}, {8, 8}},
  };
  for (const Case& c : cases) {
    window.resize(c.window);
    QCoreApplication::processEvents();
    // Fatal, because the expected corners are computed from the requested size and mean nothing if
    // the window took another.
    ASSERT_EQ(window.size(), c.window);
    rightClickAt(c.click);
    ASSERT_NE(menu(), nullptr);
    EXPECT_EQ(menuGeometry().topLeft(), c.expectedTopLeft) << c.window.width() << " x " << c.window.height();
    // The window height less 120, held between 200 and 360: 700 gives 360, 400 gives 280, and 250
    // gives 200 because 130 is too little.
    EXPECT_EQ(menu()->height(), std::min(360, std::max(200, c.window.height() - 120)));
    // With the menu left open, the next right click would land beside it and only close it.
    area->removeMenu();
  }
}

// No subject and an empty subject are different cases: nullopt falls back to "Canvas", while an
// empty text is shown as it is, leaving nothing after the line break.
TEST_F(CanvasContextMenuTest, HeaderShowsTheSubjectOrCanvas) {
  struct Case {
    std::optional<QString> subject;
    const char* expected;
  };
  const Case cases[] = {
      {std::nullopt, "Selected object :\nCanvas"},
      {QString("Kitchen light"), "Selected object :\nKitchen light"},
      {QString(""), "Selected object :\n"},
  };
  for (const Case& c : cases) {
    area->setInputs(calls.inputs(c.subject, std::nullopt));
    rightClickAt({400, 200});
    auto* subject = window.findChild<QLabel*>("canvas-context-menu-subject");
    ASSERT_NE(subject, nullptr);
    EXPECT_EQ(subject->text(), c.expected);
    area->removeMenu();
    // Removes the old label for good; otherwise the next findChild could return the previous
    // menu's header.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

TEST_F(CanvasContextMenuTest, TheFlyoutListsTheVisibleCatalogueAndScrolls) {
  rightClickAt({400, 200});
  QStringList rows;
  // The capital letter in the pattern keeps out the group captions, whose names go on with a
  // lower-case "group-". The checks by position below take the order findChildren returns as the
  // order of the list.
  for (QWidget* row : window.findChildren<QWidget*>(QRegularExpression("^add-object-[A-Z]"))) {
    rows << row->objectName().mid(QString("add-object-").size());
  }
  EXPECT_EQ(rows.size(), 36);
  EXPECT_FALSE(rows.contains("Energy Meter"));
  // Counting from zero, these are rows 18, 19 and 20.
  EXPECT_EQ(rows.mid(18, 3), (QStringList{"Solar Panel (Generic)", "Grid Meter", "Energy Flow Line"}));
  EXPECT_EQ(rows.first(), "Switch");
  EXPECT_EQ(rows.last(), "Popup");
  QStringList captions;
  for (auto* caption : window.findChildren<QLabel*>(QRegularExpression("^add-object-group-"))) {
    captions << caption->text();
  }
  EXPECT_EQ(captions,
            (QStringList{"CONTROLS", "VALUES & PANELS", "COMMUNICATION & MEDIA", "ACTIONS", "LAYOUT"}));
  auto* scroller = window.findChild<QScrollArea*>("canvas-context-menu-flyout-scroller");
  ASSERT_NE(scroller, nullptr);
  EXPECT_EQ(scroller->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  // The content must be taller than the viewport, or there would be nothing to scroll.
  EXPECT_GT(scroller->widget()->height(), scroller->viewport()->height());
}

TEST_F(CanvasContextMenuTest, FlyoutEntriesAddAtTheRightClickPoint) {
  for (const char* label : {"Switch", "Network Tree", "Line"}) {
    rightClickAt({420, 230});
    QWidget* row = window.findChild<QWidget*>(QString("add-object-") + label);
    ASSERT_NE(row, nullptr) << label;
    // The click inside the row is at another place than the right click, so a handler that took
    // its own click position would log a different point.
    QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(100, 5));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(menu(), nullptr) << label;
  }
  const QString at = " at " + globalText({420, 230});
  EXPECT_EQ(calls.lines, (QStringList{"add switch" + at, "add network-tree" + at, "add line" + at}));
}

TEST_F(CanvasContextMenuTest, MainRowsRunTheirOperationAndClose) {
  struct Case {
    const char* row;
    // Empty means that the row closes the menu and reports nothing.
    QString expected;
  };
  const QString at = " at " + globalText({600, 300});
  const Case cases[] = {
      {"canvas-context-menu-cut", "cut"},
      {"canvas-context-menu-copy", "copy"},
      {"canvas-context-menu-duplicate", "duplicate"},
      {"canvas-context-menu-paste", "paste" + at},
      {"canvas-context-menu-paste-without-suffix", "paste without suffix" + at},
      {"canvas-context-menu-arrange", "show arrange"},
      {"canvas-context-menu-add-object", ""},
  };
  for (const Case& c : cases) {
    calls.lines.clear();
    rightClickAt({600, 300});
    clickRow(c.row);
    // A list holding one empty string is not an empty list, so the row that reports nothing needs
    // its own branch.
    EXPECT_EQ(calls.lines, c.expected.isEmpty() ? QStringList() : QStringList{c.expected}) << c.row;
    EXPECT_EQ(menu(), nullptr) << c.row;
  }
}

TEST_F(CanvasContextMenuTest, RowTextsAreTheSystemsOwn) {
  rightClickAt({400, 200});
  QStringList texts;
  for (const char* name : {"add-object", "remove-object", "cut", "copy", "duplicate", "paste",
                           "paste-without-suffix", "arrange"}) {
    QWidget* row = window.findChild<QWidget*>(QString("canvas-context-menu-") + name);
    ASSERT_NE(row, nullptr) << name;
    // The rows are looked up as plain QWidgets, which have no text of their own to ask for, so the
    // wording is read from the accessible name.
    texts << row->accessibleName();
  }
  EXPECT_EQ(texts, (QStringList{"Add object", "Remove object", "Cut", "Copy", "Duplicate", "Paste",
                                "Paste w/out suffix", "Arrange"}));
}

TEST_F(CanvasContextMenuTest, RemoveObjectNeedsASelection) {
  rightClickAt({400, 200});
  clickRow("canvas-context-menu-remove-object");
  // The log line runs the message text into its own format: the text is "Select an object first."
  // and the duration 1000 ms.
  EXPECT_EQ(calls.lines, QStringList{"message Select an object first. for 1000 ms"});
  // The inputs set next write to the same log, so the message has to go first.
  calls.lines.clear();
  area->setInputs(calls.inputs(QString("Lamp"), std::string("obj-1")));
  rightClickAt({400, 200});
  clickRow("canvas-context-menu-remove-object");
  EXPECT_EQ(calls.lines, QStringList{"remove"});
}

TEST_F(CanvasContextMenuTest, PopupAndPageOpenTheCreatePageDialog) {
  struct Case {
    const char* row;
    const char* name;  // typed and confirmed; empty: cancelled
    const char* expectedTitle;
    // Only the name and the popup flag differ between the expected results. The other values are
    // what the dialog returns when its remaining fields are left untouched.
    std::vector<CreatePageResult> expectedPages;
  };
  const Case cases[] = {
      {"add-object-Popup", "", "Create Popup", {}},
      {"add-object-Page", "", "Create Page", {}},
      {"add-object-Popup", "Alarm", "Create Popup", {{"Alarm", "Arial Bold", 16, true, 70}}},
      {"add-object-Page", "Garden", "Create Page", {{"Garden", "Arial Bold", 16, false, 70}}},
  };
  for (const Case& c : cases) {
    calls.pages.clear();
    rightClickAt({400, 200});
    QString title;
    answerCreatePageDialog(&title, c.name);
    // The dialog is opened and answered within this call, so title and pages are ready for the
    // checks that follow.
    clickRow(c.row);
    EXPECT_EQ(title, c.expectedTitle) << c.row;
    EXPECT_EQ(calls.pages, c.expectedPages) << c.row << " " << c.name;
    EXPECT_EQ(menu(), nullptr);
  }
  // These two rows report through createPage, so no "add" line may appear.
  EXPECT_TRUE(calls.lines.isEmpty());
}

TEST_F(CanvasContextMenuTest, TheMenuGoesWithTheArea) {
  rightClickAt({400, 200});
  // A QPointer becomes null when its object is destroyed, so it can still be examined after the
  // deletion, where a raw pointer would dangle.
  const QPointer<CanvasContextMenu> shown = menu();
  ASSERT_NE(shown, nullptr);
  delete area;
  // From here on menu() and menuGeometry() must not be called, since both go through area.
  area = nullptr;
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(shown.isNull());
  EXPECT_EQ(window.findChild<QWidget*>("canvas-context-menu-layer"), nullptr);
}

// With the editing state behind it: an object chosen in the flyout is centred on the right-click
// point, snapped to the 16-pixel grid while snapping is on.
class CanvasContextMenuWithShell : public orbisane::testing::EditingTest {};

TEST_F(CanvasContextMenuWithShell, AddedObjectLandsAtTheRightClickPoint) {
  struct Case {
    bool snap;
    const char* row;
    const char* type;
    QPointF designPoint;
    // The third case reaches the edge: centred on (1270, 790) the corner would be (1242, 762) and
    // the switch would stick out of 1280 x 800, so it is held at (1224, 744). Neither number is a
    // multiple of 16, so the edge takes precedence over the grid.
    QPointF expectedTopLeft;
  };
  // A switch is 56 x 56: centred on (330, 250) its corner is (302, 222), snapped (304, 224).
  const Case cases[] = {
      {true, "add-object-Switch", "switch", {330, 250}, {304, 224}},
      {false, "add-object-Switch", "switch", {330, 250}, {302, 222}},
      {true, "add-object-Switch", "switch", {1270, 790}, {1280 - 56, 800 - 56}},
  };
  // A stage at (200, 100) on the screen, drawn at half the design size of 1280 x 800.
  const auto stagePoint = [](double x, double y) { return QPointF(200 + x / 2, 100 + y / 2); };
  CanvasContextMenuInputs inputs;
  inputs.addObject = [this](const std::string& type, QPointF global) {
    // The inverse of stagePoint. The design point (330, 250) is clicked at (365, 225) on the
    // screen, and (365 - 200, 225 - 100) * 2 gives (330, 250) again. The design points are even,
    // so halving them loses nothing.
    state.addObject(type, (global - QPointF(200, 100)) * 2);
  };
  auto* canvas = new QWidget;
  CanvasContextMenuArea area(canvas, inputs);
  area.resize(1200, 800);
  area.show();
  QCoreApplication::processEvents();
  for (const Case& c : cases) {
    state.snapToGrid = c.snap;
    // Mapping from global coordinates cancels out wherever the window system placed the area.
    const QPoint local = canvas->mapFromGlobal(stagePoint(c.designPoint.x(), c.designPoint.y()).toPoint());
    // A release without a press is enough, because the menu opens on release.
    QTest::mouseRelease(canvas, Qt::RightButton, {}, local);
    QWidget* row = area.findChild<QWidget*>(c.row);
    ASSERT_NE(row, nullptr);
    // Clicked far from the right-click point: the place comes from the right click.
    QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(200, 10));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The added object becomes the selection, which is how the test finds it without knowing its
    // id.
    ASSERT_TRUE(state.selection.primary.has_value());
    EXPECT_EQ(object(*state.selection.primary).type, c.type);
    EXPECT_EQ(positionOf(*state.selection.primary), c.expectedTopLeft)
        << (c.snap ? "snap on" : "snap off") << " at " << c.designPoint.x() << ", " << c.designPoint.y();
  }
}

// In the editor window: a right click on the canvas opens the menu, whose rows reach the editing state.
class CanvasContextMenuInWindow : public orbisane::testing::CanvasWindowTest {
 protected:
  QWidget* window() { return page->window(); }
  CanvasContextMenuArea* area() {
    return page->findChild<CanvasContextMenuArea*>("canvas-context-menu-area");
  }
  // Null while no menu is open; the area itself must exist.
  CanvasContextMenu* menu() { return area()->menu(); }

  // Right click at a design point of the page.
  void rightClickAtDesign(double x, double y) {
    QTest::mousePress(stage(), Qt::RightButton, {}, at(x, y));
    QTest::mouseRelease(stage(), Qt::RightButton, {}, at(x, y));
  }
  // Searches below the current menu and not the whole page, so a closed menu still awaiting
  // deletion cannot supply the row.
  void chooseRow(const QString& name) {
    ASSERT_NE(menu(), nullptr);
    auto* row = menu()->findChild<QWidget*>(name);
    ASSERT_NE(row, nullptr) << name.toStdString();
    QTest::mouseClick(row, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // Needs an open menu. A missing label reads as an empty text and fails the comparison instead of
  // crashing.
  QString subject() {
    auto* label = menu()->findChild<QLabel*>("canvas-context-menu-subject");
    return label ? label->text() : QString();
  }
  // A hidden bar counts as no message, so text left over in it is not mistaken for a new one.
  QString message() {
    auto* bar = page->findChild<QLabel*>("message-bar");
    return bar && bar->isVisible() ? bar->text() : QString();
  }
};

TEST_F(CanvasContextMenuInWindow, OpensOverTheCanvasWithoutChangingTheSelection) {
  click(centreOf("shape-1"));
  ASSERT_EQ(state().selection.primary, "shape-1");
  rightClickAtDesign(700, 500);
  ASSERT_NE(menu(), nullptr);
  // Both points are mapped to the window, because the menu and the stage need not share a parent.
  EXPECT_EQ(menu()->mapTo(window(), QPoint(0, 0)), stage()->mapTo(window(), at(700, 500)));
  EXPECT_EQ(subject(), "Selected object :\nshape-1");
  EXPECT_EQ(state().selection.primary, "shape-1");
  chooseRow("canvas-context-menu-copy");
  EXPECT_EQ(menu(), nullptr);
  ASSERT_EQ(state().clipboard.size(), 1u);
  // The copied object is the selected one, although the right click was made at (700, 500).
  EXPECT_EQ(state().clipboard[0]->id, "shape-1");
}

// Nothing is selected at first, so the header takes the name of the active page, Lights. After
// selectPanel there is no page either, and it takes the name of the panel, Kitchen.
TEST_F(CanvasContextMenuInWindow, TheHeaderNamesTheSelectionElseThePageElseThePanel) {
  rightClickAtDesign(100, 100);
  EXPECT_EQ(subject(), "Selected object :\nLights");
  area()->removeMenu();
  state().selectPanel("panel-2");  // a panel without pages
  rightClickAtDesign(100, 100);
  EXPECT_EQ(subject(), "Selected object :\nKitchen");
  chooseRow("add-object-Switch");
  EXPECT_EQ(message(), "Create a Page first, then add widgets inside that Page.");
  // Still the fixture's three objects: the message came in place of an addition.
  EXPECT_EQ(state().objects.size(), 3u);
}

TEST_F(CanvasContextMenuInWindow, FlyoutAndPasteUseTheRightClickPoint) {
  rightClickAtDesign(500, 260);
  chooseRow("add-object-Clock");
  ASSERT_TRUE(state().selection.primary.has_value());
  const SmartObject& clock = object(*state().selection.primary);
  EXPECT_EQ(clock.type, "clock");
  EXPECT_EQ(clock.pageId, "page-1");
  // 240 x 240 centred on (500, 260): the corner (380, 140) snaps to (384, 144).
  EXPECT_EQ(positionOf(clock.id), QPointF(384, 144));
  // Copy the switch and paste it without suffix where the menu was opened.
  click(centreOf("switch-1"));
  state().copySelectedObject();
  rightClickAtDesign(900, 590);
  chooseRow("canvas-context-menu-paste-without-suffix");
  const SmartObject& pasted = object(*state().selection.primary);
  EXPECT_NE(pasted.id, "switch-1");
  // The copy has a new id but keeps the label unchanged; it is the label that gets no suffix.
  EXPECT_EQ(pasted.label, "switch-1");
  // A paste puts the corner at the point, not the centre as an addition does: (900, 590) snaps to
  // (896, 592), the nearest multiples of 16.
  EXPECT_EQ(positionOf(pasted.id), QPointF(896, 592));
}

TEST_F(CanvasContextMenuInWindow, RemoveNeedsASelectionAndArrangeShowsThePanel) {
  rightClickAtDesign(100, 100);
  chooseRow("canvas-context-menu-remove-object");
  EXPECT_EQ(message(), "Select an object first.");
  EXPECT_EQ(state().objects.size(), 3u);
  click(centreOf("switch-1"));
  rightClickAtDesign(700, 500);
  chooseRow("canvas-context-menu-remove-object");
  EXPECT_EQ(state().objects.size(), 2u);
  // The lookup throws for an id that is not in the state, which shows that the switch was the
  // object removed.
  EXPECT_THROW(object("switch-1"), std::runtime_error);

  EXPECT_EQ(page->findChild<QWidget*>("arrange-panel"), nullptr);  // made when first shown
  rightClickAtDesign(100, 100);
  chooseRow("canvas-context-menu-arrange");
  EXPECT_TRUE(state().showArrangePanel);
  QWidget* panel = page->findChild<QWidget*>("arrange-panel");
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->isVisible());
}

}  // namespace canvas_context_menu_test
