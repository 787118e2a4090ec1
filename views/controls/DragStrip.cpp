/*
 * Turns a left-button drag into a series of steps: a press sets last_, each move reports the
 * distance since then, and a release ends it.
 */
#include "views/controls/DragStrip.h"

#include <QMouseEvent>

namespace orbisane::views {

DragStrip::DragStrip(Qt::Orientation axis, std::function<void(double delta)> onDrag, QWidget* parent)
    : QWidget(parent), axis_(axis), onDrag_(std::move(onDrag)) {
  setCursor(axis == Qt::Horizontal ? Qt::SplitHCursor : Qt::SplitVCursor);
}

double DragStrip::along(QMouseEvent* event) const {
  // Global coordinates hold still when the drag moves the strip itself; local ones would shift
  // with it.
  const QPointF global = event->globalPosition();
  return axis_ == Qt::Horizontal ? global.x() : global.y();
}

void DragStrip::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) last_ = along(event);
}

void DragStrip::mouseMoveEvent(QMouseEvent* event) {
  if (!last_) return;
  const double position = along(event);
  // A press at 100 and moves to 104 and 101 report 4, then -3.
  const double delta = position - *last_;
  last_ = position;
  if (delta != 0 && onDrag_) onDrag_(delta);
}

void DragStrip::mouseReleaseEvent(QMouseEvent*) { last_.reset(); }

}  // namespace orbisane::views
