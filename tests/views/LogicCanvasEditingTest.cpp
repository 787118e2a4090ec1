// The Logic canvas as people edit graphs: Delete and Backspace remove the selected block or wire, the
// zoom shows one figure, the grid's lines are drawn while the grid is on, a drag from an input says
// where wires start, and "Remove block" stays in view whatever the block's fields.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QAbstractButton>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>

#include "views/LogicCanvasPane.h"
#include "views/logic/LogicCanvas.h"
#include "views/logic/LogicCanvasArea.h"

namespace logic_canvas_editing_test {

using namespace orbisane;
using orbisane::testing::logicBlockJson;
using orbisane::testing::logicWireJson;

namespace {

// S's output is at (216, 79); T has in1 at (300, 124); the wire S-T passes (258, 101.5).
Json blocks() {
  return Json::array({logicBlockJson("S", "logic", "And", 40, 40, 1, false),
                      logicBlockJson("T", "logic", "Or", 300, 100, 2, true)});
}

// The two wires join the same blocks in opposite directions, so removing either block has to take
// both, while removing wST has to leave wTS.
Json wires() { return Json::array({logicWireJson("wST", "S", "T", 1), logicWireJson("wTS", "T", "S", 1)}); }

// Keeps the order of the list, so comparing the result also checks that the remaining items were
// not reordered.
std::vector<std::string> idsOf(const Json& list) {
  std::vector<std::string> ids;
  for (const Json& item : list) ids.push_back(item["id"].get<std::string>());
  return ids;
}

class LogicCanvasEditingTest : public orbisane::testing::LogicCanvasPane {
 public:
  void key(QWidget* target, Qt::Key key) {
    QTest::keyClick(target, key);
    settle();
  }
};

TEST_F(LogicCanvasEditingTest, DeleteAndBackspaceRemoveTheSelection) {
  struct Case {
    const char* why;
    LogicPoint press;
    Qt::Key key;
    std::vector<std::string> nodes;
    std::vector<std::string> wires;
    std::string selected;  // the block selected afterwards
  };
  // (400, 105) is in T's body and (100, 60) in S's; (258, 108.5) is 7 units below the middle of
  // wST. Removing a block passes the selection to the block that is left, while removing a wire
  // leaves nothing selected.
  const std::vector<Case> cases = {
      {"Delete on a block removes it with its wires", {400, 105}, Qt::Key_Delete, {"S"}, {}, "S"},
      {"Backspace on a block", {100, 60}, Qt::Key_Backspace, {"T"}, {}, "T"},
      {"Delete on a wire removes the wire only", {258, 108.5}, Qt::Key_Delete, {"S", "T"}, {"wTS"}, "(none)"},
      {"Backspace on a wire", {258, 108.5}, Qt::Key_Backspace, {"S", "T"}, {"wTS"}, "(none)"},
      {"nothing selected removes nothing", {700, 400}, Qt::Key_Delete, {"S", "T"}, {"wST", "wTS"}, "(none)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // Opened afresh for each case, as the one before may have removed blocks or wires.
    openFunction(blocks(), wires());
    press(c.press);
    release(c.press);
    // key() sends the event straight to the canvas, so only this check shows that the press gave
    // it the focus, without which typed keys would go elsewhere.
    ASSERT_EQ(dialog->focusWidget(), canvas());
    key(canvas(), c.key);
    EXPECT_EQ(idsOf(function()["nodes"]), c.nodes);
    EXPECT_EQ(idsOf(function()["connections"]), c.wires);
    EXPECT_EQ(selectedNode(), c.selected);
    EXPECT_EQ(selectedWire(), "(none)");
  }
}

TEST_F(LogicCanvasEditingTest, KeysTypedInAFieldStayInTheField) {
  openFunction(blocks(), wires());
  // Selecting T brings up its fields, the name among them.
  press({400, 105});
  release({400, 105});
  auto* label = inDialog<QLineEdit>("logic-studio-node-name");
  ASSERT_NE(label, nullptr);
  label->setFocus();
  // With the cursor at the end and no text marked, Backspace takes one character and Delete finds
  // none to its right, which leaves "O".
  label->end(false);
  key(label, Qt::Key_Backspace);
  key(label, Qt::Key_Delete);
  EXPECT_EQ(idsOf(function()["nodes"]), (std::vector<std::string>{"S", "T"}));
  EXPECT_EQ(blockNamed("T")["name"], "O");
}

TEST_F(LogicCanvasEditingTest, TheZoomShowsOneFigure) {
  openFunction(blocks());
  zoom("in", 2);
  // Gathers each visible text ending in a percent sign from labels and buttons alike; comparing
  // the whole list fails on a second figure as well as on a wrong one.
  QStringList figures;
  for (QLabel* label : dialog->canvasArea()->findChildren<QLabel*>())
    if (label->isVisible() && label->text().endsWith('%')) figures << label->text();
  for (QAbstractButton* button : dialog->canvasArea()->findChildren<QAbstractButton*>())
    if (button->isVisible() && button->text().endsWith('%')) figures << button->text();
  EXPECT_EQ(figures, QStringList{"144%"});
  zoom("reset");
  EXPECT_EQ(dialog->state().zoom, 1.0);
  EXPECT_EQ(inDialog<QPushButton>("logic-studio-zoom-reset")->text(), "100%");
}

TEST_F(LogicCanvasEditingTest, TheGridIsDrawnWhileItIsOn) {
  // The canvas right of every block, at x = 520 (a multiple of the grid size 20) and x = 530.
  const auto probe = [this] {
    // The image covers canvas x from 500 to 1200, right of T's edge at 476. Canvas x = 520 becomes
    // column 20 and x = 530 column 30; row 150 is no multiple of 20, so no horizontal grid line
    // runs along it.
    QImage image(700, 300, QImage::Format_ARGB32);
    // Black at first, so that a white pixel can only come from the canvas painting its background.
    image.fill(Qt::black);
    {
      // The inner block ends the painter before the pixels are read.
      QPainter painter(&image);
      painter.translate(-500, 0);
      static_cast<views::logic::LogicCanvas*>(canvas())->paintCanvas(painter, QRectF(500, 0, 700, 300));
    }
    EXPECT_EQ(image.pixelColor(30, 150), QColor(Qt::white));
    return image.pixelColor(20, 150) != QColor(Qt::white);
  };
  // No wires here: one leaving T's output at (476, 148) would start right beside the probed row.
  openFunction(blocks(), Json::array(), false);
  EXPECT_FALSE(probe());
  openFunction(blocks(), Json::array(), true);
  EXPECT_TRUE(probe());
  // The toolbar's switch takes the lines away and back.
  QTest::mouseClick(inDialog("logic-studio-grid-enabled"), Qt::LeftButton);
  settle();
  // The switch must have reached the held function before the missing lines can be put down to it.
  ASSERT_EQ(function()["gridEnabled"], false);
  EXPECT_FALSE(probe());
  QTest::mouseClick(inDialog("logic-studio-grid-enabled"), Qt::LeftButton);
  settle();
  EXPECT_TRUE(probe());
}

TEST_F(LogicCanvasEditingTest, ADragFromAnInputSaysWhereWiresStart) {
  struct Case {
    const char* why;
    LogicPoint from;
    LogicPoint to;
    bool note;
  };
  // T's ports are at x = 300, with in1 at y = 124 and the gate at 172. The move to (305, 128) ends
  // about 6.4 units from in1, which still counts as being on the port, so no hint appears.
  const std::vector<Case> cases = {
      {"from an input to empty canvas", {300, 124}, {600, 400}, true},
      {"from the gate", {300, 172}, {220, 300}, true},
      {"a press on an input without moving off it", {300, 124}, {305, 128}, false},
      {"from an output", {216, 79}, {600, 400}, false},
      {"moving a block", {400, 105}, {420, 125}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // Starting without wires lets the count of 0 below show that none of these gestures made one.
    openFunction(blocks(), Json::array());
    press(c.from);
    moveTo(c.to);
    release(c.to);
    QLabel* note = dialog->canvasArea()->wireHint();
    EXPECT_EQ(note->isVisible(), c.note);
    EXPECT_EQ(function()["connections"].size(), 0U);
    if (c.note) {
      EXPECT_TRUE(note->text().contains("output"));
      // It floats over the canvas: the viewport keeps its place and size.
      EXPECT_TRUE(dialog->canvasArea()->viewport()->viewport()->geometry().contains(note->geometry()));
      // The next press, here on empty canvas, takes the hint away.
      press({700, 400});
      release({700, 400});
      EXPECT_FALSE(note->isVisible());
    }
  }
}

TEST_F(LogicCanvasEditingTest, RemoveBlockStaysInViewBelowLongSettings) {
  // Blocks with few and with many fields of their own.
  const std::pair<const char*, const char*> kinds[] = {{"logic", "And"}, {"action", "Command"}};
  for (const auto& [category, type] : kinds) {
    SCOPED_TRACE(type);
    openFunction(Json::array({logicBlockJson("S", category, type, 40, 40, 2, false)}));
    // A fixed size keeps the room for the fields the same for both kinds of block.
    dialog->resize(1380, 820);
    press({100, 60});
    release({100, 60});
    auto* inspector = inDialog<QScrollArea>("logic-studio-node-inspector-S");
    auto* remove = inDialog<QPushButton>("logic-studio-remove-node");
    ASSERT_NE(inspector, nullptr);
    ASSERT_NE(remove, nullptr);
    // The button's rectangle in the coordinates of the scroll area's outer frame, not of its
    // scrolled contents. isVisible() alone would not do, since it stays true for a widget that is
    // scrolled out of sight.
    const QRect shown(remove->mapTo(inspector, QPoint(0, 0)), remove->size());
    EXPECT_TRUE(inspector->rect().contains(shown));
    EXPECT_TRUE(remove->isVisible());
    // S is the only block, so a click that works leaves the list empty.
    QTest::mouseClick(remove, Qt::LeftButton);
    settle();
    EXPECT_TRUE(function()["nodes"].empty());
  }
}

}  // namespace

}  // namespace logic_canvas_editing_test
