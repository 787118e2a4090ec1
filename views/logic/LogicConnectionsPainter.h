#pragma once

#include "orbisane_app_export.h"

#include <optional>
#include <string>

#include "views/logic/LogicStudioDialogState.h"

class QPainter;
class QRectF;

namespace orbisane::views::logic {

class LogicCanvasScene;

// What the connections painter draws besides the Logic Function: the selected wire and the wire
// being dragged with the port under the pointer.
struct LogicWireMarks {
  std::optional<std::string> selectedConnectionId;
  std::optional<std::string> wireSourceNodeId;
  std::optional<LogicPoint> wirePointer;
  std::optional<LogicPortRef> wireDropTarget;

  bool operator==(const LogicWireMarks&) const = default;
};

// Draws the ports and wires of a Logic Function in canvas units, in three passes: every block's ports
// (the drop target in the accent look), every wire with a curve (by its state and selection), then the
// wire being dragged. Only what reaches into the visible rectangle is drawn.
class ORBISANE_APP_EXPORT LogicConnectionsPainter {
 public:
  LogicConnectionsPainter(const LogicCanvasScene& scene, const LogicWireMarks& marks)
      : scene_(scene), marks_(marks) {}

  void paint(QPainter& painter, const QRectF& visible) const;

 private:
  void paintPorts(QPainter& painter, const QRectF& visible) const;
  void paintWires(QPainter& painter, const QRectF& visible) const;
  void paintDraggedWire(QPainter& painter) const;

  const LogicCanvasScene& scene_;
  const LogicWireMarks& marks_;
};

}  // namespace orbisane::views::logic
