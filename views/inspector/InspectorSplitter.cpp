#include "views/inspector/InspectorSplitter.h"

#include <QMouseEvent>
#include <QPainter>

namespace orbisane::views::inspector {

namespace {
constexpr int kHandleWidth = 48;
constexpr int kHandleHeight = 4;
}  // namespace

InspectorSplitter::InspectorSplitter(std::function<void(double dy)> onDrag, QWidget* parent)
    : QWidget(parent), onDrag_(std::move(onDrag)) {
  setObjectName("inspector-splitter");
  setFixedHeight(kHeight);
  setCursor(Qt::SplitVCursor);
}

void InspectorSplitter::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0xC3, 0xC7, 0xD1));
  const QRectF handle((width() - kHandleWidth) / 2.0, (height() - kHandleHeight) / 2.0, kHandleWidth,
                      kHandleHeight);
  painter.drawRoundedRect(handle, kHandleHeight / 2.0, kHandleHeight / 2.0);
}

void InspectorSplitter::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) lastY_ = event->globalPosition().y();
}

void InspectorSplitter::mouseMoveEvent(QMouseEvent* event) {
  if (!lastY_) return;
  const double y = event->globalPosition().y();
  const double dy = y - *lastY_;
  lastY_ = y;
  if (dy != 0 && onDrag_) onDrag_(dy);
}

void InspectorSplitter::mouseReleaseEvent(QMouseEvent*) { lastY_.reset(); }

}  // namespace orbisane::views::inspector
