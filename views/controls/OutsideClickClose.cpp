#include "views/controls/OutsideClickClose.h"

#include <QApplication>
#include <QDialog>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QTimer>

namespace orbisane::views {

namespace {

// The screen area of the windows beneath the dialog: its parent's window and that window's own
// parents, so that a prompt over the project manager covers the manager and the editor alike.
QRect areaBeneath(const QDialog* dialog) {
  QRect area;
  for (const QWidget* w = dialog->parentWidget(); w != nullptr;) {
    const QWidget* window = w->window();
    if (window->isVisible()) area |= window->frameGeometry();
    w = window->parentWidget();
  }
  return area;
}

class OutsideClickBarrier : public QWidget {
 public:
  static constexpr QRgb kScrim = 0x59000000;

  explicit OutsideClickBarrier(QDialog* dialog)
      : QWidget(dialog, Qt::Tool | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint |
                            Qt::WindowDoesNotAcceptFocus),
        dialog_(dialog) {
    setObjectName("outside-click-barrier");
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
  }

  // Covers the windows beneath, leaving a hole where the dialog is.
  bool follow() {
    const QRect area = areaBeneath(dialog_);
    if (area.isEmpty()) return false;
    if (area != geometry() || backdrop_.isNull()) takeBackdrop(area);
    setGeometry(area);
    QRegion outside(QRect(QPoint(0, 0), area.size()));
    outside -= QRegion(dialog_->frameGeometry().translated(-area.topLeft()));
    setMask(outside);
    return true;
  }

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    event->accept();
    dialog_->reject();
  }

  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    if (!backdrop_.isNull()) painter.drawPixmap(rect(), backdrop_);
    painter.fillRect(rect(), QColor::fromRgba(kScrim));
  }

 private:
  // What the windows beneath show now, drawn dimmed under the scrim: a desktop without a compositor
  // cannot show them through a translucent window. Where the screen cannot be read, the scrim alone
  // lies over a compositor's translucency.
  void takeBackdrop(const QRect& area) {
    QScreen* screen = dialog_->screen();
    if (screen == nullptr) return;
    const QPoint origin = area.topLeft() - screen->geometry().topLeft();
    backdrop_ = screen->grabWindow(0, origin.x(), origin.y(), area.width(), area.height());
  }

  QDialog* dialog_;
  QPixmap backdrop_;
};

// Puts the barrier up when the dialog is shown and takes it down when it hides.
class BarrierKeeper : public QObject {
 public:
  static constexpr int kRetryMilliseconds = 50;

  explicit BarrierKeeper(QDialog* dialog) : QObject(dialog), dialog_(dialog) {
    dialog->installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != dialog_) return false;
    switch (event->type()) {
      case QEvent::Show:
        // After the dialog's own window is up, so that the barrier becomes its transient child.
        QTimer::singleShot(0, this, [this] { raiseBarrier(); });
        break;
      case QEvent::Hide: dropBarrier(); break;
      case QEvent::Move:
      case QEvent::Resize:
        if (barrier_) barrier_->follow();
        break;
      default: break;
    }
    return false;
  }

 private:
  void raiseBarrier() {
    if (!dialog_->isVisible() || barrier_) return;
    // A prompt that opened over the dialog in the meantime keeps the keyboard; the barrier waits.
    if (QWidget* top = QApplication::activeModalWidget(); top != nullptr && top != dialog_) {
      QTimer::singleShot(kRetryMilliseconds, this, [this] { raiseBarrier(); });
      return;
    }
    barrier_ = new OutsideClickBarrier(dialog_);
    if (!barrier_->follow()) {
      dropBarrier();
      return;
    }
    barrier_->show();
    // Platforms that activate every new window would take the keyboard away from the dialog.
    dialog_->activateWindow();
  }

  void dropBarrier() {
    if (!barrier_) return;
    barrier_->hide();
    barrier_->deleteLater();
    barrier_ = nullptr;
  }

  QDialog* dialog_;
  QPointer<OutsideClickBarrier> barrier_;
};

}  // namespace

void closeOnOutsideClick(QDialog* dialog) { new BarrierKeeper(dialog); }

}  // namespace orbisane::views
