/*
 * Draws the camera tile's play symbol and animates it while a connection is being made. The
 * setters store their value and ask for a repaint only when it changed, and paintEvent draws from
 * those stored values and the clock. The timer runs only while connecting, so an idle button
 * causes no repaints.
 */
#include "views/previews/CameraPlayButton.h"

#include <QDateTime>
#include <QPainter>

#include "views/previews/CameraTilePainter.h"

namespace orbisane::views::previews {

namespace {
constexpr int kRingFrameMs = 40;
constexpr int kRingTurnMs = 1000;
}  // namespace

CameraPlayButton::CameraPlayButton(QWidget* parent) : QAbstractButton(parent) {
  setObjectName("camera-play-button");
  setFocusPolicy(Qt::NoFocus);
  setCursor(Qt::PointingHandCursor);
  setAttribute(Qt::WA_NoSystemBackground);
  ringTimer_.setInterval(kRingFrameMs);
  connect(&ringTimer_, &QTimer::timeout, this, qOverload<>(&QWidget::update));
}

void CameraPlayButton::setStatus(CameraPreviewStatus status) {
  if (status == status_) return;
  status_ = status;
  if (status_ == CameraPreviewStatus::connecting) {
    ringTimer_.start();
  } else {
    ringTimer_.stop();
  }
  update();
}

void CameraPlayButton::setScale(double scale) {
  if (scale == scale_) return;
  scale_ = scale;
  update();
}

void CameraPlayButton::setTurn(const QTransform& turn) {
  if (turn == turn_) return;
  turn_ = turn;
  update();
}

void CameraPlayButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QPointF centre = QRectF(rect()).center();
  painter.translate(centre);
  // Combined with the shift to the centre; replacing it instead would turn the symbol about the
  // corner.
  painter.setTransform(turn_, true);
  painter.translate(-centre);
  // Taken from the clock, so no counter is kept: 250 ms into a second gives 0.25.
  const double phase = double(QDateTime::currentMSecsSinceEpoch() % kRingTurnMs) / kRingTurnMs;
  paintCameraPlaySymbol(painter, QRectF(rect()), status_, scale_, phase);
}

}  // namespace orbisane::views::previews
