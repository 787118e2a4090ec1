#include "views/forms/FormComboBox.h"

#include <algorithm>
#include <cmath>

#include <QAbstractItemView>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace orbisane::forms {

namespace {

constexpr int kIconGap = 4;
constexpr int kLeastTextHeight = 14;

}  // namespace

FormComboBox::FormComboBox(QWidget* parent) : QComboBox(parent) {
  // Told to the box for what it works out itself (the width of its list); setting the size policy
  // would make the list at once.
  setMinimumContentsLength(kMinimumLetters);
}

// What a combo box that adjusts to its minimum contents length with an icon works out, without the
// list that setting it would make.
QSize FormComboBox::sizeHint() const {
  const QFontMetrics& metrics = fontMetrics();
  const QSize icon = iconSize();
  QSize size(kMinimumLetters * metrics.horizontalAdvance(QLatin1Char('X')) + icon.width() + kIconGap,
             std::max(static_cast<int>(std::ceil(QFontMetricsF(metrics).height())), kLeastTextHeight));
  size.setHeight(std::max(size.height(), icon.height()));
  if (!placeholderText().isEmpty())
    size.setWidth(std::max(size.width(), metrics.boundingRect(placeholderText()).width()));
  QStyleOptionComboBox option;
  initStyleOption(&option);
  return style()->sizeFromContents(QStyle::CT_ComboBox, &option, size, this);
}

QSize FormComboBox::minimumSizeHint() const { return sizeHint(); }

void FormComboBox::showPopup() {
  view()->setTextElideMode(Qt::ElideRight);
  QComboBox::showPopup();
}

}  // namespace orbisane::forms
