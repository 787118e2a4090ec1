#pragma once

#include "orbisane_app_export.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <QRectF>
#include <QWidget>

#include "views/logic/LogicConnectionsPainter.h"
#include "views/logic/LogicStudioDialogState.h"

namespace orbisane::views::logic {

class LogicCanvasScene;

// The canvas of a Logic Function ("logic-studio-canvas"): white with a grey border, canvas units
// scaled by the zoom about its top-left corner. It draws the ports and wires and then the block boxes
// in block order, only those reaching into the part being painted, over the grid's lines while the
// Logic Function's grid is on. Blocks are painted items, found by
// their keys ("logic-studio-node-<id>") through nodeBox. Every pointer position is taken into canvas
// units by one mapping (toCanvas); the canvas reports hovers (moves without a button), presses, moves
// with a button down and releases, and the palette's blocks dropped on it.
class ORBISANE_APP_EXPORT LogicCanvas : public QWidget {
  Q_OBJECT
 public:
  struct Reports {
    std::function<void(LogicPoint)> hovered;
    // A palette block dropped: the pair and the top-left corner of the block centred under the chip.
    std::function<void(const std::string& category, const std::string& type, LogicPoint at)> dropped;
    // A button pressed, the pointer moved while a button is down, and the button released.
    std::function<void(LogicPoint)> pressed;
    std::function<void(LogicPoint)> moved;
    std::function<void(LogicPoint)> released;
    // Delete or Backspace pressed while the canvas has the keyboard focus.
    std::function<void()> deletePressed;
  };

  explicit LogicCanvas(Reports reports, QWidget* parent = nullptr);
  ~LogicCanvas() override;

  // Shows the Logic Function with the state's selection, zoom and dragged wire; the canvas size follows
  // the blocks and the viewport (none: not laid out yet). The geometry is worked out again only when
  // the blocks or wires changed, and the canvas repainted only when anything it draws changed.
  void showSheet(const LogicSheet& sheet, const LogicStudioDialogState& state,
                 std::optional<LogicSize> viewport);

  const LogicCanvasScene& scene() const { return *scene_; }
  double zoom() const { return zoom_; }
  LogicSize canvasSize() const { return size_; }

  // A point of the widget in canvas units, and back.
  LogicPoint toCanvas(const QPointF& widgetPoint) const;
  QPointF toWidget(LogicPoint point) const;

  // The key of a block's box, and the box of the first block with the id in canvas units.
  static QString nodeKey(const std::string& id);
  std::optional<QRectF> nodeBox(const std::string& id) const;
  std::optional<QRectF> nodeBoxByKey(const QString& key) const;

  // Draws the whole canvas, or the part of it in canvas units, as paintEvent does.
  void paintCanvas(QPainter& painter, const QRectF& visible) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  Reports reports_;
  std::unique_ptr<LogicCanvasScene> scene_;
  LogicWireMarks marks_;
  std::optional<std::string> selectedNodeId_;
  double gridStep_ = 0;  // the spacing of the grid's lines in canvas units; 0 while the grid is off
  double zoom_ = 1.0;
  LogicSize size_;
};

}  // namespace orbisane::views::logic
