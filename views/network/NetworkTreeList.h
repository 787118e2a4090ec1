#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include <QRect>
#include <QWidget>

#include "models/NetworkNode.h"
#include "models/NetworkTreeEdits.h"
#include "orbisane_app_export.h"

// The node list of the network tree dialog, drawn in one widget: the top-level strip, then one row
// per node in tree order, indented by depth. A tap selects (the strip: none); a row dragged onto
// another row plugs its node into that row's node, onto the strip moves it to the top level.
namespace orbisane::views::network {

class ORBISANE_APP_EXPORT NetworkTreeList : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kStripHeight = 40;
  static constexpr int kRowHeight = 40;

  explicit NetworkTreeList(QWidget* parent = nullptr);

  // Takes the nodes and the selected node's place among them and lays the rows out again.
  void setNodes(const std::vector<NetworkNode>& nodes, std::optional<std::size_t> selected);

  const std::vector<NetworkTreeRow>& rows() const { return rows_; }
  // Where the node's row and the strip are drawn, in the widget's coordinates.
  QRect rowRect(const std::string& id) const;
  QRect stripRect() const;
  // The node whose row is dragged, while a drag is on.
  std::optional<std::string> draggedId() const { return dragged_; }
  // Whether a drop at the point (widget coordinates) would be accepted.
  bool acceptsDropAt(const QPoint& point) const;

  QSize sizeHint() const override;

 signals:
  // The node of the tapped row, by its place in the list (a file may hold two nodes under one id); none:
  // the strip.
  void selectedNode(std::optional<std::size_t> index);
  // The node at the place in the list, dropped on a row (its node as the new parent) or on the strip
  // (none).
  void droppedNode(std::size_t index, std::optional<std::string> parentId);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  // The row under the point (its place in rows_), none over the strip or below the rows.
  std::optional<std::size_t> rowAt(const QPoint& point) const;
  void paintStrip(QPainter& painter) const;
  void paintRow(QPainter& painter, std::size_t place) const;
  void paintChip(QPainter& painter) const;
  void endDrag();

  std::vector<NetworkNode> nodes_;
  std::vector<NetworkTreeRow> rows_;
  std::optional<std::size_t> selected_;
  std::optional<QPoint> pressedAt_;
  std::optional<std::size_t> pressedRow_;
  std::optional<std::string> dragged_;
  std::size_t draggedIndex_ = 0;          // the dragged node's place in the list, while dragged_ is set
  std::set<std::string> draggedSubtree_;  // the dragged node and every node below it, once per drag
  QPoint pointer_;
};

}  // namespace orbisane::views::network
