#include "views/controls/ElidedButton.h"

#include <algorithm>

#include <QStyleOptionButton>
#include <QStylePainter>

namespace orbisane::views {

namespace {

constexpr int kMinimumTextWidth = 48;  // room for a few characters and the ellipsis

}  // namespace

ElidedButton::ElidedButton(QWidget* parent) : QPushButton(parent) {
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

// The padding and border around the text: what the size hint asks beyond the text's own width.
int ElidedButton::textRoom() const {
  const int chrome = sizeHint().width() - fontMetrics().horizontalAdvance(text());
  return std::max(0, width() - std::max(0, chrome));
}

QSize ElidedButton::minimumSizeHint() const {
  const QSize whole = sizeHint();
  const int chrome = whole.width() - fontMetrics().horizontalAdvance(text());
  return QSize(std::min(whole.width(), std::max(0, chrome) + kMinimumTextWidth), whole.height());
}

QString ElidedButton::shownText() const {
  return fontMetrics().elidedText(text(), Qt::ElideRight, textRoom());
}

void ElidedButton::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  option.text = shownText();
  painter.drawControl(QStyle::CE_PushButton, option);
}

void ElidedButton::resizeEvent(QResizeEvent* event) {
  QPushButton::resizeEvent(event);
  setToolTip(shownText() == text() ? QString() : text());
}

}  // namespace orbisane::views
