/*
 * Builds a function with one sheet, opens it in the editor and turns canvas points into Qt mouse
 * events. openFunction has to come first, because the other calls work on the dialog it opens.
 * Positions are scaled by the zoom at the moment of each call, so the same point can be used
 * before and after zooming. The held project and the dialog's state are read separately, which
 * lets a test compare the stored blocks and wires with the current selection.
 */
#include "views/LogicCanvasPane.h"

#include <cmath>

#include <QApplication>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "views/logic/LogicCanvas.h"
#include "views/logic/LogicCanvasArea.h"

namespace orbisane::testing {

Json logicBlockJson(const std::string& id, const std::string& category, const std::string& type, double x,
                    double y, int inputs, bool gate) {
  Json block = logicNodeJson(id, category, type, x, y);
  block["inputCount"] = inputs;
  block["gateEnabled"] = gate;
  return block;
}

void LogicCanvasPane::openFunction(Json nodes, Json wires, bool grid) {
  Json sheet = logicSheetJson("s1", "Pump", true, std::move(nodes), std::move(wires));
  sheet["gridEnabled"] = grid;
  open(Json{{"enabled", true}, {"label", "Logic"}, {"sheets", Json::array({sheet})}});
  openEditor();
}

QWidget* LogicCanvasPane::canvas() { return inDialog("logic-studio-canvas"); }

QPoint LogicCanvasPane::pixelOf(LogicPoint point) {
  const double zoom = dialog->state().zoom;
  // Halves round away from zero: y = 108.5 becomes pixel 109 at zoom 1 and exactly 217 at zoom 2.
  return QPoint(static_cast<int>(std::lround(point.x * zoom)), static_cast<int>(std::lround(point.y * zoom)));
}

void LogicCanvasPane::press(LogicPoint point) {
  QTest::mousePress(canvas(), Qt::LeftButton, Qt::NoModifier, pixelOf(point));
}

void LogicCanvasPane::moveTo(LogicPoint point) { QTest::mouseMove(canvas(), pixelOf(point)); }

void LogicCanvasPane::release(LogicPoint point) {
  QTest::mouseRelease(canvas(), Qt::LeftButton, Qt::NoModifier, pixelOf(point));
}

void LogicCanvasPane::drag(LogicPoint from, LogicPoint to) {
  press(from);
  moveTo(to);
  release(to);
}

// A move without a button, as the pointer passes over the canvas.
void LogicCanvasPane::hover(LogicPoint point) {
  const QPoint at = pixelOf(point);
  QMouseEvent move(QEvent::MouseMove, at, canvas()->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  QApplication::sendEvent(canvas(), &move);
}

void LogicCanvasPane::zoom(const char* button, int times) {
  const std::string name = std::string("logic-studio-zoom-") + button;
  for (int i = 0; i < times; ++i) click(name.c_str());
}

void LogicCanvasPane::scrollTo(int x, int y) {
  QScrollArea* viewport = dialog->canvasArea()->viewport();
  // A scroll bar clamps the value to its range, so zoom in before scrolling far.
  viewport->horizontalScrollBar()->setValue(x);
  viewport->verticalScrollBar()->setValue(y);
  settle();
}

// Returns a copy, so call it again after an edit to see the change.
Json LogicCanvasPane::function() { return held()["sheets"][0]; }

Json LogicCanvasPane::blockNamed(const std::string& id) {
  const Json held = function();
  for (const Json& block : held["nodes"]) {
    if (block["id"] == id) return block;
  }
  // A null value stands for an id that no block has.
  return nullptr;
}

std::string LogicCanvasPane::selectedNode() { return dialog->state().selectedNodeId.value_or("(none)"); }

std::string LogicCanvasPane::selectedWire() {
  return dialog->state().selectedConnectionId.value_or("(none)");
}

}  // namespace orbisane::testing
