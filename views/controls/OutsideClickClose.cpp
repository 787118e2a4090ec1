#include "views/controls/OutsideClickClose.h"

#include <QApplication>
#include <QDialog>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QRegion>
#include <QScreen>
#include <QTimer>

#include <vector>

namespace orbisane::views {

namespace {

constexpr const char* kKeeperName = "windows-beneath-dimming";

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

// The rectangles of that area which the dialog leaves uncovered (at most four around it).
std::vector<QRect> uncoveredBands(const QDialog* dialog) {
  const QRect area = areaBeneath(dialog);
  if (area.isEmpty()) return {};
  const QRegion bands = QRegion(area) - QRegion(dialog->frameGeometry());
  return {bands.begin(), bands.end()};
}

// What the screen shows in the rectangle now; null where the screen cannot be read.
QPixmap screenPart(const QDialog* dialog, const QRect& rect) {
  QScreen* screen = dialog->screen();
  if (screen == nullptr) return {};
  const QPoint origin = rect.topLeft() - screen->geometry().topLeft();
  return screen->grabWindow(0, origin.x(), origin.y(), rect.width(), rect.height());
}

// One piece of the barrier: a frameless window over one uncovered rectangle of the windows beneath.
// It shows what they showed when it was raised, under a scrim: a desktop without a compositor cannot
// show them through a translucent window. Where the screen cannot be read, the scrim alone lies over a
// compositor's translucency. Only the uncovered rectangles get a window (and a picture), so the
// barrier costs the memory of the strips around the dialog, not of the whole area.
class OutsideClickBarrier : public QWidget {
 public:
  static constexpr QRgb kScrim = 0x59000000;

  OutsideClickBarrier(QDialog* dialog, const QRect& band, QPixmap backdrop, bool closesDialog)
      : QWidget(dialog, Qt::Tool | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint |
                            Qt::WindowDoesNotAcceptFocus),
        dialog_(dialog),
        backdrop_(std::move(backdrop)),
        closesDialog_(closesDialog) {
    setObjectName("outside-click-barrier");
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(band);
  }

  const QPixmap& backdrop() const { return backdrop_; }

 protected:
  // A click outside a dialog that only dims is swallowed.
  void mousePressEvent(QMouseEvent* event) override {
    event->accept();
    if (closesDialog_) dialog_->reject();
  }

  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    if (!backdrop_.isNull()) painter.drawPixmap(rect(), backdrop_);
    painter.fillRect(rect(), QColor::fromRgba(kScrim));
  }

 private:
  QDialog* dialog_;
  QPixmap backdrop_;
  bool closesDialog_;
};

// Puts the barrier up when the dialog is shown, follows the dialog when it moves or changes size, and
// takes the barrier down when the dialog hides.
class BarrierKeeper : public QObject {
 public:
  static constexpr int kRetryMilliseconds = 50;

  BarrierKeeper(QDialog* dialog, bool closesDialog)
      : QObject(dialog), dialog_(dialog), closesDialog_(closesDialog) {
    setObjectName(kKeeperName);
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
        if (!barriers_.empty()) followDialog();
        break;
      default: break;
    }
    return false;
  }

 private:
  void raiseBarrier() {
    if (!dialog_->isVisible() || !barriers_.empty()) return;
    // A prompt that opened over the dialog in the meantime keeps the keyboard; the barrier waits.
    if (QWidget* top = QApplication::activeModalWidget(); top != nullptr && top != dialog_) {
      QTimer::singleShot(kRetryMilliseconds, this, [this] { raiseBarrier(); });
      return;
    }
    placeBarriers(uncoveredBands(dialog_), {});
    if (barriers_.empty()) return;
    // Platforms that activate every new window would take the keyboard away from the dialog.
    dialog_->activateWindow();
  }

  // The uncovered rectangles change with the dialog's frame: the pieces are laid anew, keeping the
  // picture that the old pieces showed.
  void followDialog() {
    const std::vector<QRect> bands = uncoveredBands(dialog_);
    if (bands == shownBands()) return;
    std::vector<QPointer<OutsideClickBarrier>> old;
    old.swap(barriers_);
    placeBarriers(bands, old);
    for (const QPointer<OutsideClickBarrier>& barrier : old) drop(barrier);
  }

  // A piece for each band, its picture read from the screen and, where an old piece lay, taken from
  // that piece's picture (the screen shows the old piece there, already dimmed).
  void placeBarriers(const std::vector<QRect>& bands, const std::vector<QPointer<OutsideClickBarrier>>& old) {
    for (const QRect& band : bands) {
      QPixmap backdrop = screenPart(dialog_, band);
      if (!backdrop.isNull()) {
        QPainter painter(&backdrop);
        for (const QPointer<OutsideClickBarrier>& piece : old) {
          if (piece) copyOverlap(painter, band, *piece);
        }
      }
      auto* barrier = new OutsideClickBarrier(dialog_, band, std::move(backdrop), closesDialog_);
      barrier->show();
      barriers_.emplace_back(barrier);
    }
  }

  static void copyOverlap(QPainter& painter, const QRect& band, const OutsideClickBarrier& piece) {
    const QRect overlap = band & piece.geometry();
    if (overlap.isEmpty() || piece.backdrop().isNull()) return;
    const qreal ratio = piece.backdrop().devicePixelRatio();
    const QRectF source(QPointF(overlap.topLeft() - piece.geometry().topLeft()) * ratio,
                        QSizeF(overlap.size()) * ratio);
    painter.drawPixmap(QRectF(overlap.topLeft() - band.topLeft(), overlap.size()), piece.backdrop(), source);
  }

  std::vector<QRect> shownBands() const {
    std::vector<QRect> bands;
    for (const QPointer<OutsideClickBarrier>& barrier : barriers_) {
      if (barrier) bands.push_back(barrier->geometry());
    }
    return bands;
  }

  static void drop(const QPointer<OutsideClickBarrier>& barrier) {
    if (!barrier) return;
    barrier->hide();
    barrier->deleteLater();
  }

  void dropBarrier() {
    for (const QPointer<OutsideClickBarrier>& barrier : barriers_) drop(barrier);
    barriers_.clear();
  }

  QDialog* dialog_;
  bool closesDialog_;
  std::vector<QPointer<OutsideClickBarrier>> barriers_;
};

}  // namespace

void closeOnOutsideClick(QDialog* dialog) { new BarrierKeeper(dialog, true); }

void dimWindowsBeneath(QDialog* dialog) { new BarrierKeeper(dialog, false); }

bool dimsWindowsBeneath(const QDialog* dialog) {
  return dialog->findChild<QObject*>(kKeeperName, Qt::FindDirectChildrenOnly) != nullptr;
}

}  // namespace orbisane::views
