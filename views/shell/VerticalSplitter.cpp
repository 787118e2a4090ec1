/*
 * Draws a fixed-width drag bar in two fills, the grey background first because the one-pixel edge
 * line lies over it, and leaves the drag handling to DragStrip.
 */
#include "views/shell/VerticalSplitter.h"

#include <QPainter>

namespace orbisane::views {

VerticalSplitter::VerticalSplitter(std::function<void(double dx)> onDrag, QWidget* parent)
    : DragStrip(Qt::Horizontal, std::move(onDrag), parent) {
  setObjectName("vertical-splitter");
  setFixedWidth(kWidth);
}

void VerticalSplitter::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), QColor(0xEC, 0xED, 0xF2));
  painter.fillRect(QRect(0, 0, 1, height()), QColor(0xD3, 0xD6, 0xDF));
}

}  // namespace orbisane::views
