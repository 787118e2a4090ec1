/*
 * Draws the drag handle between the tree pane and the properties, leaving the drag handling to
 * DragStrip.
 */
#include "views/inspector/InspectorSplitter.h"

#include <QPainter>

namespace orbisane::views::inspector {

namespace {
constexpr int kHandleWidth = 48;
constexpr int kHandleHeight = 4;
}  // namespace

InspectorSplitter::InspectorSplitter(std::function<void(double dy)> onDrag, QWidget* parent)
    : DragStrip(Qt::Vertical, std::move(onDrag), parent) {
  setObjectName("inspector-splitter");
  setFixedHeight(kHeight);
}

void InspectorSplitter::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0xC3, 0xC7, 0xD1));
  // Centres the pill by halving the free space: a strip 300 wide puts it at x = 126, y = 2. The
  // radius of half its height rounds the ends fully.
  const QRectF handle((width() - kHandleWidth) / 2.0, (height() - kHandleHeight) / 2.0, kHandleWidth,
                      kHandleHeight);
  painter.drawRoundedRect(handle, kHandleHeight / 2.0, kHandleHeight / 2.0);
}

}  // namespace orbisane::views::inspector
