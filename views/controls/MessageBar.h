#pragma once

#include <QLabel>
#include <QPointer>
#include <QTimer>

#include "orbisane_app_export.h"

namespace orbisane::views {

// The transient message bar: one short text floating at the bottom of its host (the window or a
// dialog) for a given time. A new message replaces the one shown and starts its time again.
class ORBISANE_APP_EXPORT MessageBar : public QLabel {
  Q_OBJECT
 public:
  explicit MessageBar(QWidget* host, int bottomMargin = 24);

  void showMessage(const QString& text, int milliseconds);
  // A part of the host the bar never covers (a panel's help, a dialog's buttons): the bar stands
  // beside it on its left when there is room there, above it otherwise.
  void keepClearOf(QWidget* part);
  // Whether a message is on, and for how many milliseconds more.
  bool showing() const { return !isHidden() && hideTimer_.isActive(); }
  int remainingMs() const { return showing() ? hideTimer_.remainingTime() : 0; }
  // How long the message shown last was given.
  int durationMs() const { return hideTimer_.interval(); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void place();
  QRect standingArea(int* bottom) const;
  QTimer hideTimer_;
  int bottomMargin_;
  QPointer<QWidget> clearOf_;
};

}  // namespace orbisane::views
