// The Logic canvas drawn offscreen: port rings, wire midpoints and box borders probed at the positions
// the geometry gives, in the colours of their state (selected, disabled, dragged onto, of an unknown
// category); nothing outside the part being painted is drawn. The probes read no text.
#include <gtest/gtest.h>

#include <cmath>

#include <QImage>
#include <QPainter>

#include "data/LogicBlockCatalogue.h"
#include "models/LogicLayout.h"
#include "views/LogicStudioPane.h"
#include "views/logic/LogicCanvas.h"
#include "views/logic/LogicCanvasScene.h"
#include "views/logic/LogicNodeBoxPainter.h"

namespace logic_canvas_paint_test {

using namespace orbisane;
using orbisane::testing::logicNodeJson;
using orbisane::testing::logicSheetJson;
using orbisane::testing::logicWireJson;
using views::logic::LogicCanvas;
using views::logic::LogicStudioDialogState;

namespace {

constexpr double kScale = 4;  // every stroke of 1.5 units covers whole pixels
const QColor kAccent(0x5A, 0x3F, 0xF0);
const QColor kWire(0x8C, 0x8C, 0x8C);

LogicSheet fixtureSheet() {
  Json wires = Json::array({logicWireJson("ab", "a", "b", 2), logicWireJson("ad", "a", "d", 1, false),
                            logicWireJson("cb", "c", "b", 1), logicWireJson("lost", "a", "nowhere")});
  LogicSheet sheet = LogicSheet::fromJson(logicSheetJson(
      "s1", "Pump", true,
      Json::array({logicNodeJson("a", "logic", "And", 100, 60), logicNodeJson("b", "logic", "Or", 400, 60),
                   logicNodeJson("c", "math", "Abs", 100, 300),
                   logicNodeJson("d", "timer", "Stopwatch", 400, 450)}),
      wires));
  std::vector<LogicNode> nodes = sheet.nodes();
  // a category the catalogue does not have, as a drop makes it
  nodes[3] = nodes[3].with(&LogicNode::category, "weather");
  return sheet.with(&LogicSheet::nodes, nodes);
}

QColor category(const char* key) { return QColor::fromRgb(findLogicCategory(key)->colour); }

int distance(const QColor& a, const QColor& b) {
  return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

// A colour over white at an alpha.
QColor overWhite(const QColor& colour, int alpha) {
  const auto mix = [alpha](int c) { return 255 - (255 - c) * alpha / 255; };
  return QColor(mix(colour.red()), mix(colour.green()), mix(colour.blue()));
}

class LogicCanvasPaintTest : public ::testing::Test {
 public:
  LogicCanvasPaintTest() : canvas({}) {}

  void paint(const LogicSheet& sheet, const LogicStudioDialogState& state, QRectF visible = {}) {
    canvas.showSheet(sheet, state, std::nullopt);
    const LogicSize size = canvas.canvasSize();
    image = QImage(int(size.width * kScale), int(size.height * kScale), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(kScale, kScale);
    canvas.paintCanvas(painter, visible.isNull() ? QRectF(0, 0, size.width, size.height) : visible);
  }
  QColor at(double x, double y) const {
    return image.pixelColor(int(std::floor(x * kScale)), int(std::floor(y * kScale)));
  }
  void expectNear(double x, double y, const QColor& expected) const {
    EXPECT_LE(distance(at(x, y), expected), 24)
        << "at (" << x << ", " << y << "): " << at(x, y).name().toStdString() << " for "
        << expected.name().toStdString();
  }
  // The middle of a wire's curve.
  static QPointF midpoint(const LogicBezier& c) {
    return QPointF((c.x1 + 3 * c.c1x + 3 * c.c2x + c.x2) / 8, (c.y1 + c.y2) / 2);
  }
  QPointF wireMiddle(const LogicSheet& sheet, int index) const {
    return midpoint(*getLogicConnectionPathIn(sheet, sheet.connections()[index]));
  }

  LogicCanvas canvas;
  QImage image;
};

TEST_F(LogicCanvasPaintTest, PortsWiresAndBordersStandWhereTheGeometrySays) {
  const LogicSheet sheet = fixtureSheet();
  LogicStudioDialogState state;
  state.selectedNodeId = "c";
  state.selectedConnectionId = "cb";
  paint(sheet, state);
  const LogicNodeLayout a = logicNodeLayoutIn(sheet, sheet.nodes()[0]);
  // Input ports: the ring on the left of the port, outside the box, in the category's colour.
  expectNear(100 - 6, 60 + a.inputY(1), category("logic"));
  expectNear(100 - 6, 60 + a.inputY(2), category("logic"));
  expectNear(100 - 3, 60 + a.inputY(1), Qt::white);
  // The output port's ring above the wire that leaves it.
  expectNear(276, 60 + a.height / 2 - 6, category("logic"));
  // Borders: by category, the selected block in the accent, an unknown category in grey.
  expectNear(100 + 88, 60, category("logic"));
  expectNear(100 + 88, 300, kAccent);
  const LogicNodeLayout d = logicNodeLayoutIn(sheet, sheet.nodes()[3]);
  expectNear(400 + 88, 450, QColor(0x99, 0x99, 0x99));
  expectNear(400 - 6, 450 + d.inputY(2), QColor(0x99, 0x99, 0x99));
  // Wires: plain, disabled, selected.
  const QPointF plain = wireMiddle(sheet, 0);
  expectNear(plain.x(), plain.y(), kWire);
  const QPointF disabled = wireMiddle(sheet, 1);
  expectNear(disabled.x(), disabled.y(), overWhite(kWire, 0x55));
  const QPointF selected = wireMiddle(sheet, 2);
  expectNear(selected.x(), selected.y(), kAccent);
  EXPECT_EQ(canvas.scene().wires().size(), 3U);  // the wire to a missing block is not drawn
}

TEST_F(LogicCanvasPaintTest, ADisabledSelectedWireKeepsTheDisabledColour) {
  const LogicSheet sheet = fixtureSheet();
  LogicStudioDialogState state;
  state.selectedConnectionId = "ad";
  paint(sheet, state);
  const QPointF middle = wireMiddle(sheet, 1);
  expectNear(middle.x(), middle.y(), overWhite(kWire, 0x55));
  // 2.5 wide: 1 unit off the middle, across the curve, is still on it.
  expectNear(middle.x(), middle.y() + 1, overWhite(kWire, 0x55));
}

TEST_F(LogicCanvasPaintTest, TheDropTargetAndTheDraggedWireShowInTheAccent) {
  const LogicSheet sheet = fixtureSheet();
  LogicStudioDialogState state;
  state.wireSourceNodeId = "c";
  state.wirePointer = LogicPoint{700, 500};
  state.wireDropTarget = views::logic::LogicPortRef{"b", "in1"};
  paint(sheet, state);
  const LogicNodeLayout b = logicNodeLayoutIn(sheet, sheet.nodes()[1]);
  // Probed above the wires that end at the ports, left of the box that covers their right halves.
  expectNear(400 - 2, 60 + b.inputY(1) - 4, kAccent);                   // the dot of radius 7.8
  expectNear(400 - 6, 60 + b.inputY(1) - 8, overWhite(kAccent, 0x33));  // the halo of radius 13.2
  expectNear(400 - 4.24, 60 + b.inputY(2) - 4.24, category("logic"));   // another port keeps its ring
  const QPointF dragged = midpoint(logicBezier(276, 300 + 39, 700, 500));
  expectNear(dragged.x(), dragged.y(), kAccent);
}

TEST_F(LogicCanvasPaintTest, OnlyThePartBeingPaintedIsDrawn) {
  const LogicSheet sheet = fixtureSheet();
  paint(sheet, LogicStudioDialogState{}, QRectF(0, 0, 300, 250));
  expectNear(100 + 88, 60, category("logic"));
  expectNear(400 + 88, 60, Qt::white);   // the block on the right lies outside
  expectNear(100 + 88, 300, Qt::white);  // and so does the one below
}

TEST_F(LogicCanvasPaintTest, TheWidgetPaintsAtItsZoom) {
  LogicStudioDialogState state;
  state.zoom = 2;
  canvas.showSheet(fixtureSheet(), state, std::nullopt);
  const QImage shown = canvas.grab().toImage();
  EXPECT_EQ(shown.width(), int(std::ceil(canvas.canvasSize().width * 2)));
  EXPECT_LE(distance(shown.pixelColor(2 * 188, 2 * 60), category("logic")), 24);
  EXPECT_LE(distance(shown.pixelColor(2 * 188, 2 * 300 + 20), Qt::white), 24);
}

TEST(LogicNodeBox, TheLabelsMoveRightOfTheLongestPortCaption) {
  const LogicSheet sheet = LogicSheet::fromJson(logicSheetJson(
      "s1", "Pump", true,
      Json::array({logicNodeJson("if", "logic", "If", 0, 0),
                   logicNodeJson("pulse", "timer", "Scheduled Pulse", 0, 0),
                   logicNodeJson("and", "logic", "And", 0, 0), logicNodeJson("not", "logic", "Not", 0, 0)})));
  const views::logic::LogicCanvasScene scene(sheet);
  using views::logic::LogicNodeBoxPainter;
  EXPECT_EQ(LogicNodeBoxPainter::leftInset(scene.nodes()[0]), 59);  // "Condition", "Then", "Else"
  EXPECT_TRUE(scene.nodes()[1].layout.hasGate);
  EXPECT_EQ(LogicNodeBoxPainter::leftInset(scene.nodes()[1]), 8);  // one port: no captions, no "Gate"
  EXPECT_EQ(LogicNodeBoxPainter::leftInset(scene.nodes()[2]), 5 * 1 + 14);  // the port numbers
  EXPECT_EQ(LogicNodeBoxPainter::leftInset(scene.nodes()[3]), 8);
}

}  // namespace

}  // namespace logic_canvas_paint_test
