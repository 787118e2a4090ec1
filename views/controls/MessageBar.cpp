#include "views/controls/MessageBar.h"

#include <QEvent>

namespace orbisane::views {

namespace {
constexpr int kMaxWidth = 560;
constexpr int kMinWidth = 120;
constexpr int kSideMargin = 16;
constexpr int kGap = 8;
}  // namespace

MessageBar::MessageBar(QWidget* host, int bottomMargin) : QLabel(host), bottomMargin_(bottomMargin) {
  setObjectName("message-bar");
  setWordWrap(true);
  setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  setTextFormat(Qt::PlainText);  // messages may carry a gateway's text, never markup to render
  setStyleSheet("QLabel { background: #2A2D36; color: white; border-radius: 6px; padding: 12px 18px; }");
  setAttribute(Qt::WA_TransparentForMouseEvents);
  hide();
  hideTimer_.setSingleShot(true);
  connect(&hideTimer_, &QTimer::timeout, this, &QWidget::hide);
  host->installEventFilter(this);
}

void MessageBar::showMessage(const QString& text, int milliseconds) {
  setText(text);
  place();
  show();
  raise();
  hideTimer_.start(milliseconds);
}

void MessageBar::keepClearOf(QWidget* part) {
  clearOf_ = part;
  part->installEventFilter(this);
  if (!isHidden()) place();
}

// The part of the host the bar is centred in, and the line its bottom stands on.
QRect MessageBar::standingArea(int* bottom) const {
  const QWidget* host = parentWidget();
  QRect area = host->rect();
  *bottom = host->height() - bottomMargin_;
  if (clearOf_ == nullptr || !clearOf_->isVisible()) return area;
  const QRect part(clearOf_->mapTo(host, QPoint(0, 0)), clearOf_->size());
  if (part.left() - kGap >= kMinWidth + 2 * kSideMargin) {
    area.setRight(part.left() - kGap);
  } else {
    *bottom = std::min(*bottom, part.top() - kGap);
  }
  return area;
}

void MessageBar::place() {
  int bottom = 0;
  const QRect area = standingArea(&bottom);
  const int width = std::min(kMaxWidth, area.width() - 2 * kSideMargin);
  setFixedWidth(std::max(width, kMinWidth));
  adjustSize();
  move(area.left() + (area.width() - this->width()) / 2, bottom - height());
}

bool MessageBar::eventFilter(QObject* watched, QEvent* event) {
  // Also before the host is first shown: a message given to a dialog about to open is placed once
  // the dialog has its size.
  const bool moved = event->type() == QEvent::Resize || event->type() == QEvent::Move ||
                     event->type() == QEvent::Show || event->type() == QEvent::Hide;
  if (!isHidden() &&
      ((watched == parentWidget() && event->type() == QEvent::Resize) || (watched == clearOf_ && moved)))
    place();
  return QLabel::eventFilter(watched, event);
}

}  // namespace orbisane::views
