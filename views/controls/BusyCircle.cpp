/*
 * Paints a three-quarter arc and turns it with a timer that runs between the show and hide events.
 */
#include "views/controls/BusyCircle.h"

#include <QPainter>

#include "theme/Palette.h"

namespace orbisane::views {

namespace {

constexpr int kStepDegrees = 30;
constexpr int kFrameMs = 80;
constexpr int kArcDegrees = 270;
constexpr qreal kStroke = 2;

}  // namespace

BusyCircle::BusyCircle(int size, QWidget* parent) : QWidget(parent) {
  setFixedSize(size, size);
  turn_.setInterval(kFrameMs);
  connect(&turn_, &QTimer::timeout, this, [this] {
    // At 30 degrees every 80 ms a full turn takes 12 steps, or 960 ms. The remainder keeps the
    // angle between 0 and 330.
    angle_ = (angle_ + kStepDegrees) % 360;
    update();
  });
}

void BusyCircle::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(theme::accentColor(), kStroke, Qt::SolidLine, Qt::RoundCap));
  // The inset keeps the stroke inside the widget: size 16 leaves a box of 12. The negated angle
  // below turns the arc clockwise.
  const QRectF box = QRectF(rect()).adjusted(kStroke, kStroke, -kStroke, -kStroke);
  // Qt counts angles in sixteenths of a degree, anticlockwise.
  painter.drawArc(box, -angle_ * 16, kArcDegrees * 16);
}

void BusyCircle::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  turn_.start();
}

void BusyCircle::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  turn_.stop();
}

}  // namespace orbisane::views
