#include "views/controls/OutsideClickClose.h"

#include <QApplication>
#include <QDialog>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QRegion>
#include <QTimer>

#include <vector>

namespace orbisane::views {

namespace {

constexpr const char* kKeeperName = "windows-beneath-dimming";
constexpr QRgb kScrim = 0x59000000;

// Set while a piece of the barrier draws the window beneath it: the window's dimming is then drawn
// into the piece and must not ask the pieces to draw once more.
bool drawingIntoPiece = false;

// The windows beneath the dialog, topmost first: its parent's window and that window's own parents,
// so that a prompt over the project manager dims the manager and the editor alike.
std::vector<QWidget*> windowsBeneath(const QDialog* dialog) {
  std::vector<QWidget*> windows;
  for (const QWidget* w = dialog->parentWidget(); w != nullptr;) {
    QWidget* window = w->window();
    if (window->isVisible()) windows.push_back(window);
    w = window->parentWidget();
  }
  return windows;
}

// The dimming of one window beneath the dialog: a child of the window over all of its inside, which
// lays the scrim over whatever the window draws. The window draws itself as always, so it stays drawn,
// dimmed, on every window system, with or without a compositor; it takes no input (the dialog's
// modality keeps that from the window).
class WindowDimming : public QWidget {
 public:
  explicit WindowDimming(QWidget* window) : QWidget(window) {
    setObjectName("window-dimming");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(window->rect());
    window->installEventFilter(this);
    show();
    raise();
  }

  // The pieces of the barrier that show this window: they draw again wherever the window does.
  void addViewer(QWidget* piece) { viewers_.emplace_back(piece); }
  void clearViewers() { viewers_.clear(); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != parentWidget()) return false;
    if (event->type() == QEvent::Resize) {
      setGeometry(parentWidget()->rect());
    } else if (event->type() == QEvent::ChildAdded) {
      // A part the window adds later comes above the dimming: it goes back on top.
      QMetaObject::invokeMethod(
          this, [this] { raise(); }, Qt::QueuedConnection);
    }
    return false;
  }

  void paintEvent(QPaintEvent* event) override {
    QPainter painter(this);
    painter.fillRect(event->rect(), QColor::fromRgba(kScrim));
    if (drawingIntoPiece) return;
    for (const QPointer<QWidget>& piece : viewers_) {
      if (!piece) continue;
      const QRegion shown = event->region().translated(-mapFromGlobal(piece->pos())) & piece->rect();
      if (!shown.isEmpty()) piece->update(shown);
    }
  }

 private:
  std::vector<QPointer<QWidget>> viewers_;
};

// One piece of the barrier: a frameless window over one part of a window beneath that the dialog
// leaves uncovered. It takes the clicks there (the window itself gets none while the dialog is modal)
// and shows that part of the window as the window draws it now, with its dimming: an opaque picture,
// never a translucent window, so that a desktop without a compositor shows the window too.
class OutsideClickBarrier : public QWidget {
 public:
  OutsideClickBarrier(QDialog* dialog, bool closesDialog)
      : QWidget(dialog, Qt::Tool | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint |
                            Qt::WindowDoesNotAcceptFocus),
        dialog_(dialog),
        closesDialog_(closesDialog) {
    setObjectName("outside-click-barrier");
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
  }

  // Shows the part `band` (in screen coordinates) of the window.
  void showPart(QWidget* window, const QRect& band) {
    window_ = window;
    setGeometry(band);
    update();
  }

 protected:
  // A click outside a dialog that only dims is swallowed.
  void mousePressEvent(QMouseEvent* event) override {
    event->accept();
    if (closesDialog_) dialog_->reject();
  }

  void paintEvent(QPaintEvent* event) override {
    QPainter painter(this);
    const QRect part = event->rect();
    if (!window_) {
      painter.fillRect(part, QColor::fromRgba(kScrim));
      return;
    }
    const QPoint origin = window_->mapFromGlobal(pos());
    drawingIntoPiece = true;
    window_->render(&painter, part.topLeft(), QRegion(part.translated(origin)),
                    QWidget::DrawWindowBackground | QWidget::DrawChildren);
    drawingIntoPiece = false;
  }

 private:
  QDialog* dialog_;
  QPointer<QWidget> window_;
  bool closesDialog_;
};

// Dims the windows beneath while the dialog is shown, puts the barrier's pieces over the parts of them
// that the dialog leaves uncovered, follows the dialog and those windows when they move or change
// size, and takes it all down when the dialog hides.
class BarrierKeeper : public QObject {
 public:
  static constexpr int kRetryMilliseconds = 50;

  BarrierKeeper(QDialog* dialog, bool closesDialog)
      : QObject(dialog), dialog_(dialog), closesDialog_(closesDialog) {
    setObjectName(kKeeperName);
    dialog->installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != dialog_) {
      if (event->type() == QEvent::Move || event->type() == QEvent::Resize) followDialog();
      return false;
    }
    switch (event->type()) {
      case QEvent::Show:
        dimBeneath();
        // After the dialog's own window is up, so that the pieces become its transient children.
        QTimer::singleShot(0, this, [this] { raiseBarrier(); });
        break;
      case QEvent::Hide: dropAll(); break;
      case QEvent::Move:
      case QEvent::Resize: followDialog(); break;
      default: break;
    }
    return false;
  }

 private:
  void dimBeneath() {
    if (!dimmings_.empty()) return;
    for (QWidget* window : windowsBeneath(dialog_)) {
      dimmings_.emplace_back(new WindowDimming(window));
      window->installEventFilter(this);
    }
  }

  void raiseBarrier() {
    if (!dialog_->isVisible() || raised_) return;
    // A prompt that opened over the dialog in the meantime keeps the keyboard; the barrier waits.
    if (QWidget* top = QApplication::activeModalWidget(); top != nullptr && top != dialog_) {
      QTimer::singleShot(kRetryMilliseconds, this, [this] { raiseBarrier(); });
      return;
    }
    raised_ = true;
    followDialog();
    if (pieces_.empty()) return;
    // Platforms that activate every new window would take the keyboard away from the dialog.
    dialog_->activateWindow();
  }

  // The parts of each dimmed window that neither the dialog nor a window above it covers, as
  // rectangles on the screen, each with its window.
  std::vector<std::pair<QWidget*, QRect>> uncoveredParts() const {
    std::vector<std::pair<QWidget*, QRect>> parts;
    QRegion above(dialog_->frameGeometry());
    for (const QPointer<WindowDimming>& dimming : dimmings_) {
      if (!dimming) continue;
      QWidget* window = dimming->parentWidget();
      const QRegion uncovered = QRegion(window->geometry()) - above;
      for (const QRect& rect : uncovered) parts.emplace_back(window, rect);
      above += window->frameGeometry();
    }
    return parts;
  }

  // The pieces are laid anew over the uncovered parts, those already up moved rather than made again.
  void followDialog() {
    if (!raised_ || !dialog_->isVisible()) return;
    const std::vector<std::pair<QWidget*, QRect>> parts = uncoveredParts();
    for (const QPointer<WindowDimming>& dimming : dimmings_) {
      if (dimming) dimming->clearViewers();
    }
    while (pieces_.size() > parts.size()) {
      drop(pieces_.back());
      pieces_.pop_back();
    }
    for (std::size_t i = 0; i < parts.size(); ++i) {
      if (i == pieces_.size()) pieces_.emplace_back(new OutsideClickBarrier(dialog_, closesDialog_));
      OutsideClickBarrier* piece = pieces_[i];
      if (!piece) continue;
      const auto& [window, band] = parts[i];
      piece->showPart(window, band);
      piece->show();
      for (const QPointer<WindowDimming>& dimming : dimmings_) {
        if (dimming && dimming->parentWidget() == window) dimming->addViewer(piece);
      }
    }
  }

  static void drop(QWidget* widget) {
    if (widget == nullptr) return;
    widget->hide();
    widget->deleteLater();
  }

  void dropAll() {
    raised_ = false;
    for (const QPointer<OutsideClickBarrier>& piece : pieces_) drop(piece);
    pieces_.clear();
    for (const QPointer<WindowDimming>& dimming : dimmings_) {
      if (!dimming) continue;
      dimming->parentWidget()->removeEventFilter(this);
      drop(dimming);
    }
    dimmings_.clear();
  }

  QDialog* dialog_;
  bool closesDialog_;
  bool raised_ = false;
  std::vector<QPointer<WindowDimming>> dimmings_;
  std::vector<QPointer<OutsideClickBarrier>> pieces_;
};

}  // namespace

void closeOnOutsideClick(QDialog* dialog) { new BarrierKeeper(dialog, true); }

void dimWindowsBeneath(QDialog* dialog) { new BarrierKeeper(dialog, false); }

bool dimsWindowsBeneath(const QDialog* dialog) {
  return dialog->findChild<QObject*>(kKeeperName, Qt::FindDirectChildrenOnly) != nullptr;
}

}  // namespace orbisane::views
