/*
 * Draws a three-quarter arc turned by a timer that runs from construction on: each tick advances
 * the shared angle by 30 degrees and asks for a repaint, so twelve ticks of 50 ms make one turn.
 */
#include "views/deploy/StageSpinner.h"

#include <QPainter>

#include "theme/Palette.h"

namespace orbisane::views {

namespace {

constexpr int kStepMs = 50;
constexpr int kStepDegrees = 30;
constexpr int kArcDegrees = 270;
constexpr qreal kPen = 2;

}  // namespace

StageSpinner::StageSpinner(QWidget* parent) : QWidget(parent) {
  setFixedSize(kSize, kSize);
  turn_.setInterval(kStepMs);
  connect(&turn_, &QTimer::timeout, this, [this] {
    angle_ = (angle_ + kStepDegrees) % 360;
    update();
  });
  turn_.start();
}

void StageSpinner::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  QPen pen(theme::accentColor(), kPen);
  pen.setCapStyle(Qt::RoundCap);
  painter.setPen(pen);
  // The stroke is centred on its path, so the inset keeps its outer half inside the widget.
  const QRectF box = QRectF(rect()).adjusted(kPen, kPen, -kPen, -kPen);
  // Qt counts sixteenths of a degree, anticlockwise from three o'clock.
  painter.drawArc(box, -angle_ * 16, kArcDegrees * 16);
}

}  // namespace orbisane::views
