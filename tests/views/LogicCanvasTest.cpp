// The editor view's canvas and palette in the real dialog: the canvas size, the palette's search and
// groups, and blocks added by Add Block, by a double click and by dragging onto a scrolled and zoomed
// canvas with the grid on and off, each reaching the saved file.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "views/LogicStudioPane.h"
#include "views/WidgetLookup.h"
#include "views/controls/ToggleSwitch.h"
#include "views/logic/LogicBlockDrag.h"
#include "views/logic/LogicCanvas.h"
#include "views/logic/LogicCanvasArea.h"
#include "views/logic/LogicCanvasScene.h"
#include "views/logic/LogicPaletteItem.h"

namespace logic_canvas_test {

using namespace orbisane;
using orbisane::testing::logicNodeJson;
using orbisane::testing::logicSheetJson;
using orbisane::testing::logicWireJson;
using orbisane::testing::typeOver;
using views::logic::LogicCanvas;

namespace {

// Opens one sheet in the real editor, drives its widgets by clicks, typing and hand-made Qt
// events, and reads the outcome back from the document. openSheet() comes first, drop() and
// hover() send events straight to the canvas, and lastNode() reads the block added last. held()
// gives the document as edited, while saved() is compared once state.autosaveNow() has run.
// Positions come in two kinds: widget pixels, which depend on zoom and scrolling, and canvas
// units, which a block's x and y store.
class LogicCanvasTest : public orbisane::testing::LogicStudioPane {
 public:
  void openSheet(Json nodes, bool grid = true, Json wires = Json::array()) {
    Json sheet = logicSheetJson("s1", "Pump", true, std::move(nodes), std::move(wires));
    sheet["gridEnabled"] = grid;
    open(Json{{"enabled", true}, {"sheets", Json::array({sheet})}});
    openEditor();
  }
  LogicCanvas& canvas() { return *dialog->canvas(); }
  QScrollArea& viewport() { return *dialog->canvasArea()->viewport(); }
  // Relies on new blocks being appended, so that the last array entry is the new one. The sheet
  // must hold a block already: back() has no value to give on an empty array.
  Json lastNode() { return held()["sheets"][0]["nodes"].back(); }
  bool visible(const std::string& name) { return inDialog(name.c_str())->isVisibleTo(dialog.get()); }
  // Drops a palette item held at grab on the canvas at a point of the viewport.
  void drop(const char* category, const char* type, QPointF grab, QPoint inViewport) {
    // The events keep a bare pointer to the data, so this owner has to outlive both of them.
    std::unique_ptr<QMimeData> data(views::logic::LogicBlockDrag{category, type, grab}.toMimeData());
    // Turns the viewport point into the canvas's own pixels, which adds the scroll offset:
    // scrolled by 700, x = 300 becomes 1000.
    const QPointF at = canvas().mapFrom(viewport().viewport(), inViewport);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&canvas(), &enter);
    // A drag event starts out ignored, so acceptance must come from the canvas. In a helper ASSERT
    // leaves only the helper: the drop is not sent, but the calling test runs on to its own
    // checks.
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent dropped(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&canvas(), &dropped);
  }
  void hover(QPointF at) {
    QMouseEvent move(QEvent::MouseMove, at, canvas().mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&canvas(), &move);
  }
};

TEST_F(LogicCanvasTest, TheCanvasGrowsBeyondTheBlocksAndFillsTheViewport) {
  openSheet(Json::array(
      {logicNodeJson("a", "logic", "And", 2000, 40), logicNodeJson("b", "logic", "If", 60, 1500)}));
  const QSize inside = viewport().viewport()->size();
  // Block a reaches furthest right and b furthest down, so a different block sets each side of the
  // canvas: 2000 + 176 for the block's width + 240 of room gives 2416, and 1500 + 96 + 240 gives
  // 1836.
  EXPECT_EQ(canvas().canvasSize().width, 2000 + 176 + 240);
  EXPECT_EQ(canvas().canvasSize().height, 1500 + 96 + 240);
  EXPECT_EQ(canvas().size(), QSize(2416, 1836));
  click("logic-studio-zoom-out");
  click("logic-studio-zoom-out");  // 0.69
  EXPECT_EQ(dialog->canvasArea()->zoomReadout()->text(), "69%");
  // The widget's size is the canvas size times the zoom, rounded up so that the last partial pixel
  // is kept: 2416 * 0.69 = 1667.04 gives 1668 and 1836 * 0.69 = 1266.84 gives 1267.
  EXPECT_EQ(canvas().size(), QSize(int(std::ceil(2416 * 0.69)), int(std::ceil(1836 * 0.69))));
  click("logic-studio-zoom-fit");
  const double fit = dialog->state().zoom;
  EXPECT_LE(fit, 1.0);
  // Zoomed out this far, the viewport is larger than the blocks' canvas: the canvas fills it.
  EXPECT_GE(canvas().canvasSize().width * fit, viewport().viewport()->width() - 1);
  EXPECT_GE(canvas().canvasSize().height * fit, viewport().viewport()->height() - 1);
  EXPECT_GT(inside.width(), 0);
  EXPECT_EQ(viewport().horizontalScrollBar()->value(), 0);
}

TEST_F(LogicCanvasTest, ALargeViewportMakesTheCanvasLargerThanItsBlocks) {
  openSheet(Json::array({logicNodeJson("a", "logic", "And", 100, 100)}));
  const QSize inside = viewport().viewport()->size();
  // The block needs just 100 + 176 + 240 = 516, below the least width of 1040, so the larger of
  // 1040 and the viewport decides.
  EXPECT_EQ(canvas().canvasSize().width, std::max(1040.0, double(inside.width())));
  click("logic-studio-zoom-out");  // 0.83
  // Zoomed out, the viewport covers more canvas units, so its pixels are divided by the zoom: 1000
  // pixels at 0.83 are about 1204.8 units.
  EXPECT_NEAR(canvas().canvasSize().width, std::max(1040.0, viewport().viewport()->width() / 0.83), 1e-9);
}

TEST_F(LogicCanvasTest, TheSearchHidesGroupsAndClearingRestoresEachGroupsState) {
  openSheet(Json::array());
  click("logic-studio-palette-group-math");
  EXPECT_TRUE(visible("logic-studio-palette-item-math:Abs"));
  EXPECT_FALSE(visible("logic-studio-palette-item-logic:And"));
  typeOver(*dialog, "logic-studio-block-search", "relay");
  for (const char* group : {"input", "action", "analog", "counter", "math", "timer", "script", "trigger",
                            "condition", "comment"}) {
    EXPECT_FALSE(visible(std::string("logic-studio-palette-group-") + group)) << group;
  }
  EXPECT_TRUE(visible("logic-studio-palette-group-logic"));
  EXPECT_TRUE(visible("logic-studio-palette-item-logic:Latching Relay"));
  EXPECT_TRUE(visible("logic-studio-palette-item-logic:Pulse Relay"));
  EXPECT_FALSE(visible("logic-studio-palette-item-logic:And"));
  click("logic-studio-palette-group-logic");  // stays open while the search lasts
  EXPECT_TRUE(visible("logic-studio-palette-item-logic:Pulse Relay"));
  // Blanks alone count as an empty search: the input group is listed again, and its items stay
  // hidden because that group was never opened.
  typeOver(*dialog, "logic-studio-block-search", "   ");
  EXPECT_TRUE(visible("logic-studio-palette-group-input"));
  EXPECT_FALSE(visible("logic-studio-palette-item-input:Constant Value"));
  EXPECT_TRUE(visible("logic-studio-palette-item-math:Abs"));   // open as left
  EXPECT_TRUE(visible("logic-studio-palette-item-logic:And"));  // opened by the click during the search
  click("logic-studio-palette-group-logic");
  EXPECT_FALSE(visible("logic-studio-palette-item-logic:And"));
  EXPECT_EQ(inDialog<QPushButton>("logic-studio-palette-group-logic")->findChildren<QLabel*>()[0]->text(),
            "+");
  click("logic-studio-back-to-collection");
  click("logic-studio-open-editor");
  EXPECT_FALSE(visible("logic-studio-palette-item-math:Abs"));  // every group closed again
}

TEST_F(LogicCanvasTest, AddBlockUsesTheChoiceAndTheNextSlot) {
  openSheet(
      Json::array({logicNodeJson("a", "logic", "And", 120, 100), logicNodeJson("b", "logic", "And", 340, 100),
                   logicNodeJson("c", "logic", "And", 560, 100)}));
  // Nothing is chosen in the palette yet, so a Constant Value is added. The three blocks stand 220
  // apart, and the fourth place in that row is 560 + 220 = 780.
  click("logic-studio-add-block");
  EXPECT_EQ(lastNode()["type"], "Constant Value");
  EXPECT_EQ(lastNode()["x"], 780.0);
  EXPECT_EQ(lastNode()["y"], 100.0);
  EXPECT_EQ(dialog->state().selectedNodeId, lastNode()["id"].get<std::string>());
  click("logic-studio-palette-group-timer");
  click("logic-studio-palette-item-timer:Stopwatch");
  EXPECT_EQ(dialog->state().selectedPaletteType, "Stopwatch");
  click("logic-studio-add-block");
  EXPECT_EQ(lastNode()["type"], "Stopwatch");
  EXPECT_EQ(lastNode()["category"], "timer");
  // The fifth block starts a second row at x = 120, 130 below the first: 230 / 20 = 11.5 rounds up
  // to 12 steps, which is 240.
  EXPECT_EQ(lastNode()["x"], 120.0);
  EXPECT_EQ(lastNode()["y"], 240.0);  // the slot at 230 snapped to the grid of 20
  state.autosaveNow();
  EXPECT_EQ(saved()["sheets"][0]["nodes"].size(), 5U);
  EXPECT_EQ(saved()["sheets"][0]["nodes"][4]["name"], "Stopwatch");
}

TEST_F(LogicCanvasTest, ADoubleClickAddsAtTheLastHoverPosition) {
  openSheet(Json::array(), false);
  hover(QPointF(300.4, 200));
  click("logic-studio-palette-group-logic");
  QTest::mouseDClick(inDialog("logic-studio-palette-item-logic:If"), Qt::LeftButton);
  EXPECT_EQ(lastNode()["type"], "If");
  EXPECT_EQ(lastNode()["x"], 212.0);  // 300.4 - 88, to whole units with the grid off
  // 39 is half the height of a 78 unit block such as And. The If block here is 96 high, yet the
  // same 39 is taken off: 200 - 39 = 161.
  EXPECT_EQ(lastNode()["y"], 161.0);
  click("logic-studio-add-block");  // the hover position stays after the pointer left
  EXPECT_EQ(lastNode()["x"], 212.0);
  EXPECT_EQ(held()["sheets"][0]["nodes"].size(), 2U);
}

TEST_F(LogicCanvasTest, ABlockDroppedOnAScrolledZoomedCanvasLandsUnderThePointer) {
  struct Case {
    bool grid;
    double x;
    double y;
  };
  for (const Case& c : {Case{true, 0, 0}, Case{false, 0, 0}}) {
    SCOPED_TRACE(c.grid);
    // The far block makes the canvas much larger than the viewport, about 4416 * 0.83 = 3665
    // pixels wide, which leaves room to scroll to 700 and 450.
    openSheet(Json::array({logicNodeJson("far", "logic", "And", 4000, 3000)}), c.grid);
    click("logic-studio-zoom-out");  // 0.83
    viewport().horizontalScrollBar()->setValue(700);
    viewport().verticalScrollBar()->setValue(450);
    // A scroll bar clamps values beyond its range without complaint, which would upset the sums
    // below, so the test stops here if 700 was not reached.
    ASSERT_EQ(viewport().horizontalScrollBar()->value(), 700);
    drop("math", "Add", QPointF(10, 6), QPoint(300, 200));
    const double zoom = 0.83;
    // Widget pixels first: the viewport point plus the scroll offset less the grab point, then
    // divided by the zoom, then half a block taken off in canvas units. That gives 990 / 0.83 - 88
    // = 1104.77 across and 644 / 0.83 - 39 = 736.90 down.
    const double x = (300 + 700 - 10) / zoom - 88;
    const double y = (200 + 450 - 6) / zoom - 39;
    const double step = c.grid ? 20 : 1;
    EXPECT_EQ(lastNode()["type"], "Add");
    // With the grid on, 1104.77 and 736.90 snap to 1100 and 740; with it off they round to 1105
    // and 737.
    EXPECT_EQ(lastNode()["x"], std::round(x / step) * step);
    EXPECT_EQ(lastNode()["y"], std::round(y / step) * step);
    state.autosaveNow();
    EXPECT_EQ(saved()["sheets"][0]["nodes"].back()["x"], lastNode()["x"]);
  }
}

TEST_F(LogicCanvasTest, ABlockOfAnUnknownCategoryIsKeptAsDropped) {
  openSheet(Json::array({logicNodeJson("a", "logic", "And", 100, 100)}), true,
            Json::array({logicWireJson("w-missing", "a", "nowhere")}));
  drop("weather", "Rain", QPointF(0, 0), QPoint(400, 300));
  EXPECT_EQ(lastNode()["category"], "weather");
  EXPECT_EQ(lastNode()["type"], "Sheet Input");  // the types of "trigger"
  ASSERT_TRUE(canvas().nodeBoxByKey(LogicCanvas::nodeKey(lastNode()["id"].get<std::string>())).has_value());
  EXPECT_EQ(canvas().scene().wires().size(), 0U);  // the wire to a missing block has no curve
  state.autosaveNow();
  EXPECT_EQ(saved()["sheets"][0]["nodes"][1]["category"], "weather");
  EXPECT_EQ(saved()["sheets"][0]["connections"][0]["targetNodeId"], "nowhere");
}

// Another program may drag anything under the editor's own data type over the canvas: what is not a
// block of the palette is refused, and no block is added.
TEST_F(LogicCanvasTest, ADragOfOtherDataUnderTheBlocksTypeIsRefused) {
  openSheet(Json::array({logicNodeJson("a", "logic", "And", 100, 100)}));
  std::unique_ptr<QMimeData> genuine(views::logic::LogicBlockDrag{"logic", "Or", QPointF(3, 4)}.toMimeData());
  const QString type = genuine->formats().front();
  // Wrong kinds for the category, the type and both grab numbers, then a JSON array in place of an
  // object, then text that is no JSON.
  const char* payloads[] = {R"({"category": 5, "type": "Or"})", R"({"category": "logic", "type": ["Or"]})",
                            R"({"category": "logic", "type": "Or", "grabX": "3"})",
                            R"({"category": "logic", "type": "Or", "grabY": null})", "[1]", "not json"};
  for (const char* payload : payloads) {
    SCOPED_TRACE(payload);
    QMimeData data;
    data.setData(type, QByteArray(payload));
    EXPECT_FALSE(views::logic::LogicBlockDrag::of(data).has_value());
    const QPointF at(300, 200);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&canvas(), &enter);
    EXPECT_FALSE(enter.isAccepted());
    // Qt sends no drop after a refused enter; sending one anyway shows that the canvas checks the
    // data again at the drop.
    QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&canvas(), &dropped);
  }
  EXPECT_EQ(held()["sheets"][0]["nodes"].size(), 1U);
  const std::optional<views::logic::LogicBlockDrag> back = views::logic::LogicBlockDrag::of(*genuine);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->category, "logic");
  EXPECT_EQ(back->type, "Or");
  EXPECT_EQ(back->grab, QPointF(3, 4));
}

TEST_F(LogicCanvasTest, BlocksAreFoundByTheirKeys) {
  openSheet(
      Json::array({logicNodeJson("a", "logic", "And", 100, 60), logicNodeJson("b", "logic", "If", 400, 60)}));
  EXPECT_EQ(canvas().nodeBoxByKey("logic-studio-node-a"), QRectF(100, 60, 176, 78));
  EXPECT_EQ(canvas().nodeBoxByKey("logic-studio-node-b"), QRectF(400, 60, 176, 96));
  // An unknown key gives no box at all, not an empty rectangle.
  EXPECT_EQ(canvas().nodeBoxByKey("logic-studio-node-c"), std::nullopt);
}

}  // namespace

}  // namespace logic_canvas_test
