/*
 * Checks the arrange panel at three levels, from the panel alone to the full editor window. Alone,
 * it only reports the key of a pressed button or a request to close through two callbacks. Joined
 * to an editing state, those keys must move objects, change their order or show a message. In the
 * window, the toolbar shows the panel and its cross hides it, and each button is compared with a
 * direct call of the action behind its key, both starting from the same objects.
 */
#include <gtest/gtest.h>

#include <tuple>

#include <QTest>
#include <QToolButton>

#include "document/EditingTestSupport.h"
#include "views/CanvasWindowFixture.h"
#include "views/canvas/ArrangePanel.h"

namespace arrange_panel_test {

using orbisane::views::ArrangePanel;

namespace {

// The expected buttons are written out here and not taken from arrangeButtons(), so a changed key,
// tooltip or order is noticed instead of being compared with itself.
struct Button {
  const char* key;
  const char* tooltip;
  int row;
};

// Row by row, left to right.
const Button kButtons[] = {
    {"bring-front", "Bring to front", 0},
    {"bring-forward", "Bring forward", 0},
    {"send-backward", "Send backward", 0},
    {"send-back", "Send to back", 0},
    {"left", "Align left", 1},
    {"center", "Align center", 1},
    {"right", "Align right", 1},
    {"top", "Align top", 1},
    {"middle", "Align middle", 1},
    {"bottom", "Align bottom", 1},
    {"distribute-horizontal", "Distribute horizontally", 1},
    {"distribute-vertical", "Distribute vertically", 1},
    {"canvas-center-horizontal", "Center on canvas horizontally", 2},
    {"canvas-center-vertical", "Center on canvas vertically", 2},
};

// Finds a button by its object name, "arrange-" followed by the key. The result is null when there
// is no such button.
QToolButton* buttonFor(QWidget& panel, const std::string& key) {
  return panel.findChild<QToolButton*>(QString::fromStdString("arrange-" + key));
}

}  // namespace

TEST(ArrangePanel, EachButtonSendsItsKeyAndThePanelStaysOpen) {
  std::vector<std::string> sent;
  int closes = 0;
  ArrangePanel panel([&](const std::string& key) { sent.push_back(key); }, [&] { ++closes; });
  panel.show();
  QCoreApplication::processEvents();
  std::vector<std::string> expected;
  std::map<int, std::vector<int>> topsByRow;
  // With -1 as the previous row, the first button has no neighbour to compare with. The same
  // happens at each change of row, where the position starts again at the left.
  int previousRight = -1;
  int previousRow = -1;
  for (const Button& b : kButtons) {
    QToolButton* button = buttonFor(panel, b.key);
    ASSERT_NE(button, nullptr) << b.key;
    EXPECT_EQ(button->toolTip(), b.tooltip) << b.key;
    EXPECT_TRUE(button->isEnabled()) << b.key;
    // Measured in the panel's coordinates, because a button's own position is relative to its
    // direct parent and could not be compared across rows.
    const QRect box(button->mapTo(&panel, QPoint(0, 0)), button->size());
    topsByRow[b.row].push_back(box.top());
    // QRect::right() is the last pixel inside the button, so buttons that touch pass and buttons
    // that overlap by one pixel fail.
    if (b.row == previousRow) EXPECT_GT(box.left(), previousRight) << b.key << " is right of the one before";
    previousRow = b.row;
    previousRight = box.right();
    QTest::mouseClick(button, Qt::LeftButton);
    expected.push_back(b.key);
    EXPECT_TRUE(panel.isVisible());
  }
  EXPECT_EQ(sent, expected);
  EXPECT_EQ(closes, 0);
  ASSERT_EQ(topsByRow.size(), 3u);
  EXPECT_LT(topsByRow[0].front(), topsByRow[1].front());
  EXPECT_LT(topsByRow[1].front(), topsByRow[2].front());
  // The pattern skips names that go on with "panel", such as the cross "arrange-panel-close". What
  // remains is 4 + 8 + 2 = 14 buttons, so one missing from the table above would be noticed.
  EXPECT_EQ(panel.findChildren<QToolButton*>(QRegularExpression("^arrange-(?!panel)")).size(), 14);
}

TEST(ArrangePanel, TheCrossAsksToCloseAndSendsNoAction) {
  std::vector<std::string> sent;
  int closes = 0;
  ArrangePanel panel([&](const std::string& key) { sent.push_back(key); }, [&] { ++closes; });
  auto* close = panel.findChild<QToolButton*>("arrange-panel-close");
  ASSERT_NE(close, nullptr);
  QTest::mouseClick(close, Qt::LeftButton);
  // The cross only reports the wish to close. Hiding the panel is left to its owner.
  EXPECT_EQ(closes, 1);
  EXPECT_TRUE(sent.empty());
}

// Wired to the editing state as the window does: the keys are the ones it dispatches.
class ArrangePanelWithShell : public orbisane::testing::EditingTest {
 protected:
  ArrangePanel panel{[this](const std::string& key) { state.handleArrangeAction(key); }, [] {}};
  void press(const std::string& key) { QTest::mouseClick(buttonFor(panel, key), Qt::LeftButton); }
};

TEST_F(ArrangePanelWithShell, WithNothingSelectedOnlyLayerAndCentreActionsSaySo) {
  // Aligning without a selection does nothing and stays silent, unlike the layer and centring
  // actions pressed next.
  press("left");
  expectNoMessage();
  press("bring-front");
  expectMessage("Select an object first.", 2000);
  press("canvas-center-horizontal");
  expectMessage("Select an object first.", 2000);
}

TEST_F(ArrangePanelWithShell, AlignAndCentreMoveTheSelection) {
  addObjects({{"a", kPageA0, 100, 40, 50, 50}, {"b", kPageA0, 300, 200, 80, 80}});
  state.selection.primary = "a";
  state.selection.further = {"a", "b"};
  press("right");
  // The right edge of the selection is that of "b", 300 + 80 = 380. "a" is 50 wide, so it moves to
  // 380 - 50 = 330, and "b" stays where it is.
  EXPECT_EQ(positionOf("a"), QPointF(330, 40));
  EXPECT_EQ(positionOf("b"), QPointF(300, 200));
  press("top");
  // The top edge of the selection is 40, from "a", so "b" moves up from 200 and keeps its x.
  EXPECT_EQ(positionOf("b"), QPointF(300, 40));
  state.selection.primary = "b";
  // The further ids are cleared so that only "b" is sent back. The list is in drawing order, so
  // the object at the back comes first.
  state.selection.further.clear();
  press("send-back");
  EXPECT_EQ(objectIds(), (std::vector<std::string>{"b", "a"}));
  expectNoMessage();
}

// In the editor window: the toolbar's "Arrange" shows the panel over the canvas's top-right corner,
// each button reaches the editing state's arrange action, and only the cross hides it.
class ArrangePanelInWindow : public orbisane::testing::CanvasWindowTest {
 protected:
  using Layout = std::vector<std::tuple<std::string, double, double>>;  // id, x, y in drawing order

  // Looked up anew on each call, since the panel does not exist until the toolbar first asks for
  // it.
  QWidget* panel() { return page->findChild<QWidget*>("arrange-panel"); }
  void pressToolbar(const char* label) {
    QTest::mouseClick(page->findChild<QWidget*>(QString("toolbar-action-") + label), Qt::LeftButton);
  }
  // Copies ids and positions as plain values, so a layout taken earlier stays as it was when the
  // objects change later.
  Layout layout() {
    Layout result;
    for (const orbisane::SmartObjectPtr& o : state().objects) result.emplace_back(o->id, o->x, o->y);
    return result;
  }
  // The objects as given, three of the four on the first page selected.
  void restore(const orbisane::SmartObjectList& objects) {
    state().objects = objects;
    state().selection.primary = "switch-1";
    // "middle-1" stays unselected, so the layer actions have an object to pass and a change of
    // order can be seen.
    state().selection.further = {"shape-1", "far-1"};
    // The objects and the selection were set directly, so the window has to be brought up to date
    // before a button is pressed.
    page->compose();
  }
};

TEST_F(ArrangePanelInWindow, ShownByTheToolbarAtTheCanvasCornerAndHiddenByItsCross) {
  // Made when first asked for.
  EXPECT_EQ(panel(), nullptr);
  pressToolbar("Arrange");
  ASSERT_NE(panel(), nullptr);
  ASSERT_TRUE(panel()->isVisible());
  QWidget* canvasArea = panel()->parentWidget();
  EXPECT_EQ(canvasArea->objectName(), "canvas-area-stack");
  EXPECT_EQ(panel()->geometry().top(), 12);
  // QRect::right() is left + width - 1, hence the extra 1. In an area 1000 wide, a panel whose
  // right() is 987 leaves 1000 - 1 - 987 = 12 pixels.
  EXPECT_EQ(canvasArea->width() - 1 - panel()->geometry().right(), 12);
  EXPECT_TRUE(canvasArea->isAncestorOf(stage()));

  // Stays after an action, and through closing and opening a project.
  QTest::mouseClick(buttonFor(*panel(), "bring-front"), Qt::LeftButton);
  EXPECT_TRUE(panel()->isVisible());
  state().handleCloseProject();
  EXPECT_TRUE(panel()->isVisible());

  QTest::mouseClick(panel()->findChild<QToolButton*>("arrange-panel-close"), Qt::LeftButton);
  // The flag in the editing state and the widget must agree, or the next press of the toolbar
  // button would start from the wrong state.
  EXPECT_FALSE(state().showArrangePanel);
  EXPECT_FALSE(panel()->isVisible());
  pressToolbar("Arrange");
  EXPECT_TRUE(panel()->isVisible());
}

TEST_F(ArrangePanelInWindow, TheCornerFollowsTheWindowWidth) {
  pressToolbar("Arrange");
  // Going from wide to narrow makes the panel move back to the left. A panel that kept its
  // position would be outside the corner at 1200.
  for (int width : {1600, 1200}) {
    page->resize(width, 900);
    QCoreApplication::processEvents();
    EXPECT_EQ(panel()->parentWidget()->width() - 1 - panel()->geometry().right(), 12) << width;
    EXPECT_EQ(panel()->geometry().top(), 12) << width;
  }
}

TEST_F(ArrangePanelInWindow, EachButtonDoesWhatTheEditorsActionOfItsKeyDoes) {
  pressToolbar("Arrange");
  orbisane::SmartObjectList objects = state().objects;
  // The added objects differ in position and size from each other, so that aligning, distributing
  // and centring have something to move.
  objects.push_back(orbisane::testing::makeObject({"middle-1", "page-1", 700, 500, 80, 80}));
  objects.push_back(orbisane::testing::makeObject({"far-1", "page-1", 1000, 90, 100, 50}));
  restore(objects);
  const Layout before = layout();
  for (const orbisane::views::ArrangeButtonSpec& button : orbisane::views::arrangeButtons()) {
    // Both runs start from the same objects and selection: first the button is pressed, then the
    // action is called directly, and the two results must be equal.
    restore(objects);
    QTest::mouseClick(buttonFor(*panel(), button.key), Qt::LeftButton);
    const Layout pressed = layout();
    restore(objects);
    state().handleArrangeAction(button.key);
    EXPECT_EQ(pressed, layout()) << button.key;
    // Equal results are not enough, since they would also agree if neither run did anything. Each
    // action must therefore differ from the starting layout.
    EXPECT_NE(pressed, before) << button.key << " changed nothing";
  }
  EXPECT_TRUE(panel()->isVisible());
}

}  // namespace arrange_panel_test
