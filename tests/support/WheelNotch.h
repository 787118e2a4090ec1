#pragma once

#include <QCoreApplication>
#include <QPoint>
#include <QPointF>
#include <QSpontaneKeyEvent>
#include <QWheelEvent>
#include <QWidget>

namespace orbisane::testing {

// One notch of the wheel down over the middle of the widget, as the window system delivers it: sent
// through notify as a spontaneous event (sendEvent would mark it as the program's own), so the toolkit
// hands an event the widget ignores on to its parents.
inline void turnWheelDown(QWidget* over) {
  const QPointF local(over->width() / 2.0, over->height() / 2.0);
  QWheelEvent event(local, over->mapToGlobal(local), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  QSpontaneKeyEvent::setSpontaneous(&event);
  QCoreApplication::instance()->notify(over, &event);
}

}  // namespace orbisane::testing
