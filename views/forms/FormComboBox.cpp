#include "views/forms/FormComboBox.h"

#include <algorithm>
#include <cmath>

#include <QAbstractItemView>
#include <QStandardItemModel>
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

// What a combo box that adjusts to its minimum contents length with an icon works out under the
// application's style sheet, without the list that setting that policy would make. (Without the style
// sheet the toolkit adds two pixels of height; a form's inputs are taller than either anyway.)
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

namespace {

// The same entry as the box would write it: the same text and a value of the same kind and text.
bool sameEntry(const Option& a, const Option& b) {
  if (a.shown != b.shown || a.value.type() != b.value.type()) return false;
  if (a.value.is_string() || a.value.is_boolean() || a.value.is_number_integer()) return a.value == b.value;
  return a.value.dump() == b.value.dump();
}

}  // namespace

void FormComboBox::list(std::vector<Option> entries, int shown) {
  // The entries it lists already (a form filled with another record of its kind): only the entry
  // shown moves, and the list is not made again.
  if (count() == static_cast<int>(entries_.size()) &&
      std::equal(entries.begin(), entries.end(), entries_.begin(), entries_.end(), sameEntry)) {
    setCurrentIndex(shown < 0 ? 0 : shown);
    return;
  }
  clear();
  entries_ = std::move(entries);
  QList<QStandardItem*> items;
  items.reserve(static_cast<qsizetype>(entries_.size()));
  for (const Option& entry : entries_) {
    auto* item = new QStandardItem(QString::fromStdString(entry.shown));
    item->setData(QString::fromStdString(entry.value.dump()), Qt::UserRole);  // what findData looks for
    items.append(item);
  }
  // All entries in one insertion: the box takes them in far less time than one by one.
  static_cast<QStandardItemModel*>(model())->invisibleRootItem()->appendRows(items);
  setCurrentIndex(shown < 0 ? 0 : shown);
}

Json FormComboBox::valueAt(int index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= entries_.size()) return Json();
  return entries_[static_cast<std::size_t>(index)].value;
}

QSize FormComboBox::minimumSizeHint() const { return sizeHint(); }

void FormComboBox::showPopup() {
  view()->setTextElideMode(Qt::ElideRight);
  QComboBox::showPopup();
}

}  // namespace orbisane::forms
