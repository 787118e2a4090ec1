#include "views/controls/MessageBar.h"

#include <QEvent>

namespace orbisane::views {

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

void MessageBar::place() {
  const QWidget* window = parentWidget();
  const int width = std::min(560, window->width() - 32);
  setFixedWidth(std::max(width, 120));
  adjustSize();
  move((window->width() - this->width()) / 2, window->height() - height() - bottomMargin_);
}

bool MessageBar::eventFilter(QObject* watched, QEvent* event) {
  // Also before the host is first shown: a message given to a dialog about to open is placed once
  // the dialog has its size.
  if (watched == parentWidget() && event->type() == QEvent::Resize && !isHidden()) place();
  return QLabel::eventFilter(watched, event);
}

}  // namespace orbisane::views
