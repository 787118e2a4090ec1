/*
 * Draws a node tree by hand in one widget and turns mouse gestures into selection and drop
 * signals. setNodes stores the nodes and derives rows_ from them; each row holds an index into
 * nodes_, so the two must be replaced together. A left press records a point and a row, a move
 * past the drag distance turns it into a drag, and the release emits the signal. The widget does
 * not edit the tree itself: a drop shows only once setNodes brings the changed nodes.
 */
#include "views/network/NetworkTreeList.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>

#include "theme/Fonts.h"
#include "theme/Icons.h"
#include "theme/Palette.h"
#include "views/previews/NetworkDiagramPreview.h"

namespace orbisane::views::network {

namespace {

constexpr int kIndent = 12;
constexpr int kLevelIndent = 20;
constexpr int kIconSize = 20;
constexpr qreal kDraggedOpacity = 0.35;
const QColor kGrey(0x9E, 0x9E, 0x9E);
const QColor kAmber(0xD9, 0x77, 0x06);
const QColor kMutedText(0x6B, 0x70, 0x80);

const char* kStripText = "Top level  (tap to add here, drop a node to unplug it)";

QColor selectedFill() {
  QColor fill = theme::accentColor();
  fill.setAlpha(28);
  return fill;
}

}  // namespace

NetworkTreeList::NetworkTreeList(QWidget* parent) : QWidget(parent) {
  setObjectName("network-monitor-dialog-tree");
  // With tracking off, move events come only while a button is held.
  setMouseTracking(false);
  setFont(theme::interfaceFont());
}

void NetworkTreeList::setNodes(const std::vector<NetworkNode>& nodes, std::optional<std::size_t> selected) {
  std::vector<NetworkTreeRow> rows = networkTreeRows(nodes);
  // A press or drag holds a row of the old rows: once they changed under it (its node removed or
  // moved meanwhile), that place may hold another node or none, so the gesture ends.
  if (rows != rows_) endDrag();
  nodes_ = nodes;
  selected_ = selected;
  rows_ = std::move(rows);
  // Keeps a layout from squeezing the rows: three nodes need 40 + 3 * 40 = 160 pixels.
  setMinimumHeight(kStripHeight + static_cast<int>(rows_.size()) * kRowHeight);
  updateGeometry();
  update();
}

QSize NetworkTreeList::sizeHint() const {
  return {400, kStripHeight + static_cast<int>(rows_.size()) * kRowHeight};
}

QRect NetworkTreeList::stripRect() const { return {0, 0, width(), kStripHeight}; }

// If two nodes share the id, the first row wins; an unknown id gives an empty rectangle.
QRect NetworkTreeList::rowRect(const std::string& id) const {
  for (std::size_t place = 0; place < rows_.size(); ++place) {
    if (nodes_[rows_[place].index].id() == id) {
      return {0, kStripHeight + static_cast<int>(place) * kRowHeight, width(), kRowHeight};
    }
  }
  return {};
}

std::optional<std::size_t> NetworkTreeList::rowAt(const QPoint& point) const {
  // Must come before the division, which rounds towards zero: y = 30 would give -10 / 40 = 0, the
  // first row.
  if (point.y() < kStripHeight) return std::nullopt;
  // For example, y = 125 gives 85 / 40 = 2, the third row. The x position plays no part.
  const auto place = static_cast<std::size_t>((point.y() - kStripHeight) / kRowHeight);
  if (place >= rows_.size()) return std::nullopt;
  return place;
}

// Refuses the dragged node's own subtree, since plugging a node in below itself would close a
// loop. Space below the last row is refused as well.
bool NetworkTreeList::acceptsDropAt(const QPoint& point) const {
  if (!dragged_) return false;
  if (stripRect().contains(point)) return true;
  const std::optional<std::size_t> place = rowAt(point);
  return place && !draggedSubtree_.count(nodes_[rows_[*place].index].id());
}

void NetworkTreeList::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  pressedAt_ = event->position().toPoint();
  // Stays empty for a press on the strip or below the rows, so such a press cannot become a drag.
  pressedRow_ = rowAt(*pressedAt_);
}

void NetworkTreeList::mouseMoveEvent(QMouseEvent* event) {
  if (!pressedAt_) return;
  pointer_ = event->position().toPoint();
  // Small movements still count as a tap: with a drag distance of 10, moving 6 across and 4 down
  // starts the drag. Once dragged_ is set this block is not entered again, so the subtree is
  // gathered once.
  if (!dragged_ && pressedRow_ &&
      (pointer_ - *pressedAt_).manhattanLength() >= QApplication::startDragDistance()) {
    draggedIndex_ = rows_[*pressedRow_].index;
    dragged_ = nodes_[draggedIndex_].id();
    const std::vector<std::string> below = networkSubtreeIds(nodes_, *dragged_);
    draggedSubtree_ = {below.begin(), below.end()};
  }
  if (dragged_) update();
}

void NetworkTreeList::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !pressedAt_) return;
  const QPoint point = event->position().toPoint();
  if (dragged_) {
    const std::size_t index = draggedIndex_;
    // Worked out before endDrag, which clears the dragged node and subtree that acceptsDropAt
    // reads.
    const bool accepted = acceptsDropAt(point);
    const std::optional<std::size_t> place = rowAt(point);
    endDrag();
    if (accepted) {
      // On the strip there is no row place, so the signal carries no parent.
      emit droppedNode(index, place ? std::optional(nodes_[rows_[*place].index].id()) : std::nullopt);
    }
    return;
  }
  // A tap goes by where the button is released, not where it was pressed. Below the rows neither
  // signal is sent and the selection stays.
  const std::optional<std::size_t> place = rowAt(point);
  const bool onStrip = stripRect().contains(point);
  endDrag();
  if (onStrip) emit selectedNode(std::nullopt);
  if (place) emit selectedNode(rows_[*place].index);
}

// Clears the press as well as the drag, so further moves of a held button are ignored until the
// next press. pointer_ and draggedIndex_ keep old values, which count only while dragged_ is set.
void NetworkTreeList::endDrag() {
  pressedAt_.reset();
  pressedRow_.reset();
  dragged_.reset();
  draggedSubtree_.clear();
  update();
}

void NetworkTreeList::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  paintStrip(painter);
  // Only the rows in the part to paint: a big tree shows a few dozen of its rows at a time.
  const int first = std::max(0, (event->rect().top() - kStripHeight) / kRowHeight);
  // A part from y = 90 to 170 gives places 1 to 3; the loop also stops at the end of rows_.
  const int last = std::max(0, (event->rect().bottom() - kStripHeight) / kRowHeight);
  for (std::size_t place = first; place < rows_.size() && place <= static_cast<std::size_t>(last); ++place) {
    paintRow(painter, place);
  }
  // Painted last so that it lies over the rows.
  if (dragged_) paintChip(painter);
}

void NetworkTreeList::paintStrip(QPainter& painter) const {
  const QRect strip = stripRect().adjusted(2, 2, -2, -2);
  // The strip stands for "no selection", so it is lit when no node is selected as well as under an
  // acceptable drop.
  const bool highlighted = !selected_ || (dragged_ && acceptsDropAt(pointer_) && strip.contains(pointer_));
  painter.setPen(QPen(highlighted ? theme::accentColor() : QColor(0xD5, 0xD8, 0xE0), 1, Qt::DashLine));
  painter.setBrush(highlighted ? selectedFill() : Qt::transparent);
  painter.drawRoundedRect(strip, 6, 6);
  painter.setPen(kMutedText);
  painter.drawText(strip.adjusted(kIndent, 0, -kIndent, 0), Qt::AlignVCenter | Qt::AlignLeft, kStripText);
}

void NetworkTreeList::paintRow(QPainter& painter, std::size_t place) const {
  const NetworkTreeRow& row = rows_[place];
  const NetworkNode& node = nodes_[row.index];
  const QRect box(0, kStripHeight + static_cast<int>(place) * kRowHeight, width(), kRowHeight);
  const bool dropTarget = dragged_ && box.contains(pointer_) && acceptsDropAt(pointer_);
  if (row.index == selected_ || dropTarget) {
    painter.setPen(dropTarget ? QPen(theme::accentColor(), 1.5) : Qt::NoPen);
    painter.setBrush(selectedFill());
    painter.drawRoundedRect(QRectF(box).adjusted(2, 2, -2, -2), 6, 6);
  }
  // Saving the painter confines the faded opacity to this row.
  painter.save();
  if (dragged_ && row.index == draggedIndex_) painter.setOpacity(kDraggedOpacity);
  const bool monitored = node.enabled();
  // A node at depth 2 starts at 12 + 2 * 20 = 52.
  int x = kIndent + kLevelIndent * row.depth;
  const QRectF iconBox(x, box.center().y() - kIconSize / 2.0, kIconSize, kIconSize);
  theme::paintIcon(painter, previews::networkNodeIcon(node.type()), iconBox,
                   monitored ? theme::accentColor() : kGrey);
  x += kIconSize + 8;
  const QString name = previews::networkNodeDisplayName(node);
  painter.setPen(monitored ? QColor(Qt::black) : kGrey);
  const QRect nameBox(x, box.top(), box.right() - x - 8, box.height());
  painter.drawText(nameBox, Qt::AlignVCenter | Qt::AlignLeft, name);
  x += painter.fontMetrics().horizontalAdvance(name) + 10;
  const bool hasAddress = !node.ip().empty();
  // A missing address shows amber even on a node that is not enabled.
  painter.setPen(!hasAddress ? kAmber : monitored ? kMutedText : kGrey);
  const QString address = hasAddress ? QString::fromStdString(node.ip()) : QStringLiteral("no IP");
  // A long name can push x past the right edge, so the width is held at zero or more.
  painter.drawText(
      QRect(x, box.top(), std::max(0, box.right() - x - 8), box.height()), Qt::AlignVCenter | Qt::AlignLeft,
      painter.fontMetrics().elidedText(address, Qt::ElideRight, std::max(0, box.right() - x - 8)));
  painter.restore();
}

// The chip that follows the pointer: the dragged node's icon and name.
void NetworkTreeList::paintChip(QPainter& painter) const {
  if (draggedIndex_ >= nodes_.size()) return;
  const NetworkNode& node = nodes_[draggedIndex_];
  const QString name = previews::networkNodeDisplayName(node);
  // A name 60 wide gives a chip of 104; the text box below takes off 28 and 8, leaving the name
  // 68.
  const int width = painter.fontMetrics().horizontalAdvance(name) + kIconSize + 24;
  const QRectF chip(pointer_.x() + 10, pointer_.y() - 14, width, 28);
  painter.setPen(Qt::NoPen);
  painter.setBrush(theme::accentColor());
  painter.drawRoundedRect(chip, 14, 14);
  theme::paintIcon(painter, previews::networkNodeIcon(node.type()),
                   QRectF(chip.left() + 8, chip.center().y() - 8, 16, 16), Qt::white);
  painter.setPen(Qt::white);
  painter.drawText(chip.adjusted(kIconSize + 8, 0, -8, 0), Qt::AlignVCenter | Qt::AlignLeft, name);
}

}  // namespace orbisane::views::network
