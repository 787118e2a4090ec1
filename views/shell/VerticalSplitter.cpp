#include "views/shell/VerticalSplitter.h"

#include <QMouseEvent>
#include <QPainter>

namespace orbisane::views {

VerticalSplitter::VerticalSplitter(std::function<void(double dx)> onDrag, QWidget* parent)
    : QWidget(parent), onDrag_(std::move(onDrag)) {
  setObjectName("vertical-splitter");
  setFixedWidth(kWidth);
  setCursor(Qt::SplitHCursor);
}

void VerticalSplitter::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), QColor(0xEC, 0xED, 0xF2));
  painter.fillRect(QRect(0, 0, 1, height()), QColor(0xD3, 0xD6, 0xDF));
}

void VerticalSplitter::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) lastX_ = event->globalPosition().x();
}

void VerticalSplitter::mouseMoveEvent(QMouseEvent* event) {
  if (!lastX_) return;
  const double x = event->globalPosition().x();
  const double dx = x - *lastX_;
  lastX_ = x;
  if (dx != 0 && onDrag_) onDrag_(dx);
}

void VerticalSplitter::mouseReleaseEvent(QMouseEvent*) { lastX_.reset(); }

}  // namespace orbisane::views
