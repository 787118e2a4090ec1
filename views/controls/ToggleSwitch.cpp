/*
 * Paints a checkable button as a switch; QAbstractButton handles clicks and keys and keeps the
 * checked state, which paintEvent reads.
 */
#include "views/controls/ToggleSwitch.h"

#include <QPainter>

#include "theme/Palette.h"

namespace orbisane::views {

ToggleSwitch::ToggleSwitch(QWidget* parent) : QAbstractButton(parent) {
  setCheckable(true);
  setCursor(Qt::PointingHandCursor);
  setFocusPolicy(Qt::StrongFocus);
}

QSize ToggleSwitch::sizeHint() const { return {44, 24}; }

void ToggleSwitch::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // The inset leaves room for the focus outline, which is drawn centred on the track's edge.
  const QRectF track = QRectF(rect()).adjusted(1, 1, -1, -1);
  const qreal radius = track.height() / 2;
  painter.setPen(Qt::NoPen);
  painter.setBrush(isChecked() ? theme::accentColor() : QColor(0xC9, 0xCC, 0xD6));
  painter.drawRoundedRect(track, radius, radius);
  const qreal diameter = track.height() - 6;
  // At 44 by 24 the track spans 1 to 43 and the thumb is 16 wide, so its left edge is at 4 when
  // off and 24 when on.
  const qreal x = isChecked() ? track.right() - 3 - diameter : track.left() + 3;
  painter.setBrush(Qt::white);
  painter.drawEllipse(QRectF(x, track.top() + 3, diameter, diameter));
  if (hasFocus()) {
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(theme::accentColor().lighter(140), 1.5));
    painter.drawRoundedRect(track, radius, radius);
  }
}

}  // namespace orbisane::views
