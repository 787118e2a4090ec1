#pragma once

// The Logic Studio editor on a project's Logic Function, driven by real mouse events on its canvas at
// positions in canvas units (taken through the canvas's zoom into its own pixels).
#include <string>

#include "models/LogicSheetEdits.h"
#include "views/LogicStudioPane.h"

namespace orbisane::testing {

// A block of the project file with its input count and gate.
Json logicBlockJson(const std::string& id, const std::string& category, const std::string& type, double x,
                    double y, int inputs, bool gate);

class LogicCanvasPane : public LogicStudioPane {
 public:
  // Opens the editor on the one Logic Function made of the blocks and wires.
  void openFunction(Json nodes, Json wires = Json::array(), bool grid = true);

  QWidget* canvas();
  // The canvas pixel of a point in canvas units.
  QPoint pixelOf(LogicPoint point);
  void press(LogicPoint point);
  void moveTo(LogicPoint point);
  void release(LogicPoint point);
  void drag(LogicPoint from, LogicPoint to);
  void hover(LogicPoint point);
  // Clicks the zoom button ("in", "out", "reset", "fit") the number of times.
  void zoom(const char* button, int times = 1);
  // Scrolls the canvas's viewport to the pixel offsets.
  void scrollTo(int x, int y);

  // The held Logic Function, its blocks and wires.
  Json function();
  Json blockNamed(const std::string& id);
  std::string selectedNode();
  std::string selectedWire();
};

}  // namespace orbisane::testing
