#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "theme/Icons.h"
#include "theme/Palette.h"
#include "views/forms/ListForm.h"

namespace orbisane::forms {

namespace {

constexpr int kListWidth = 220;

QToolButton* listButton(QWidget* parent, const std::string& name, const QString& glyph,
                        const QString& toolTip) {
  auto* button = new QToolButton(parent);
  button->setObjectName(QString::fromStdString(name));
  button->setIcon(theme::icon(glyph, QColor(0x6B, 0x70, 0x80), 20));
  button->setIconSize(QSize(20, 20));
  button->setToolTip(toolTip);
  button->setAutoRaise(true);
  button->setCursor(Qt::PointingHandCursor);
  return button;
}

}  // namespace

std::string numberedName(std::string_view kind, std::size_t number) {
  return std::string(kind) + " " + std::to_string(number);
}

ListFormFrame::ListFormFrame(std::string key, std::string emptyText, QWidget* parent)
    : QWidget(parent), key_(std::move(key)), emptyText_(std::move(emptyText)) {}

ListFormFrame::~ListFormFrame() {
  // The forms of the items not shown are outside the widget tree.
  for (const Slot& slot : slots_) {
    if (slot.form != detail_) delete slot.form;
  }
}

std::optional<std::size_t> ListFormFrame::indexOfSlot(int slot) const {
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    if (slots_[i].id == slot) return i;
  }
  return std::nullopt;
}

void ListFormFrame::buildFrame() {
  auto* panes = new QHBoxLayout(this);
  panes->setContentsMargins(0, 0, 0, 0);
  panes->setSpacing(16);

  auto* side = new QWidget(this);
  side->setFixedWidth(kListWidth);
  auto* column = new QVBoxLayout(side);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(6);
  auto* buttons = new QHBoxLayout;
  buttons->setSpacing(2);
  QToolButton* add = listButton(side, key_ + "-add", "add", "Add");
  remove_ = listButton(side, key_ + "-remove", "delete_outline", "Remove");
  moveUp_ = listButton(side, key_ + "-move-up", "arrow_upward", "Move up");
  moveDown_ = listButton(side, key_ + "-move-down", "arrow_downward", "Move down");
  connect(add, &QToolButton::clicked, this, &ListFormFrame::addItem);
  connect(remove_, &QToolButton::clicked, this, &ListFormFrame::removeSelected);
  connect(moveUp_, &QToolButton::clicked, this, [this] { moveSelected(-1); });
  connect(moveDown_, &QToolButton::clicked, this, [this] { moveSelected(+1); });
  for (QToolButton* button : {add, remove_, moveUp_, moveDown_}) buttons->addWidget(button);
  buttons->addStretch(1);
  column->addLayout(buttons);
  list_ = new QListWidget(side);
  list_->setObjectName(QString::fromStdString(key_ + "-list"));
  connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (row >= 0 && selected_ != static_cast<std::size_t>(row)) select(static_cast<std::size_t>(row));
  });
  column->addWidget(list_, 1);
  panes->addWidget(side);

  auto* detailPane = new QWidget(this);
  detailColumn_ = new QVBoxLayout(detailPane);
  detailColumn_->setContentsMargins(0, 0, 0, 0);
  blank_ = new FormView(FormLayout{}, {}, detailPane);
  detail_ = blank_;
  detailColumn_->addWidget(blank_);
  empty_ = new QLabel(QString::fromStdString(emptyText_), detailPane);
  empty_->setObjectName(QString::fromStdString(key_ + "-empty"));
  empty_->setAlignment(Qt::AlignCenter);
  detailColumn_->addWidget(empty_);
  detailColumn_->addStretch(1);
  panes->addWidget(detailPane, 1);

  for (std::size_t i = 0; i < itemCount(); ++i) slots_.push_back(Slot{nextSlot_++, nullptr});
  fillList();
  select(itemCount() > 0 ? std::optional<std::size_t>(0) : std::nullopt);
}

void ListFormFrame::fillList() {
  const QSignalBlocker quiet(list_);
  list_->clear();
  for (std::size_t i = 0; i < itemCount(); ++i) list_->addItem(QString::fromStdString(itemTitle(i)));
}

void ListFormFrame::select(std::optional<std::size_t> index) {
  if (index && *index >= itemCount()) index.reset();
  selected_ = index;
  {
    const QSignalBlocker quiet(list_);
    list_->setCurrentRow(index ? static_cast<int>(*index) : -1);
  }
  showSelected();
  updateButtons();
}

void ListFormFrame::showSelected() {
  putDetail(selected_ ? formOfSlot(*selected_) : blank_);
  detail_->setVisible(selected_.has_value());
  empty_->setVisible(!selected_.has_value());
}

FormView* ListFormFrame::formOfSlot(std::size_t index) {
  Slot& slot = slots_[index];
  if (slot.form == nullptr) {
    slot.form = new FormView(FormLayout{}, {}, nullptr);
    showItem(*slot.form, FormKey{key_, std::to_string(slot.id)}, index, slot.id);
  }
  return slot.form;
}

// The form in the detail pane in place of the shown one, which leaves the widget tree (an item's form
// is kept by its slot, with whatever its fields hold).
void ListFormFrame::putDetail(FormView* form) {
  if (detail_ == form) return;
  detailColumn_->removeWidget(detail_);
  detail_->hide();
  if (detail_ != blank_) detail_->setParent(nullptr);
  form->setParent(empty_->parentWidget());
  detailColumn_->insertWidget(0, form);
  detail_ = form;
}

void ListFormFrame::updateButtons() {
  remove_->setEnabled(selected_.has_value());
  moveUp_->setEnabled(selected_ && *selected_ > 0);
  moveDown_->setEnabled(selected_ && *selected_ + 1 < itemCount());
}

void ListFormFrame::addItem() {
  appendItem();
  slots_.push_back(Slot{nextSlot_++, nullptr});
  fillList();
  select(itemCount() - 1);
  reportItems();
}

void ListFormFrame::removeSelected() {
  if (!selected_) return;
  const std::size_t index = *selected_;
  eraseItem(index);
  FormView* gone = slots_[index].form;
  slots_.erase(slots_.begin() + static_cast<std::ptrdiff_t>(index));
  if (gone != nullptr) {
    if (detail_ == gone) putDetail(blank_);
    gone->deleteLater();
  }
  fillList();
  select(itemCount() == 0 ? std::nullopt : std::optional<std::size_t>(std::min(index, itemCount() - 1)));
  reportItems();
}

void ListFormFrame::moveSelected(int step) {
  if (!selected_) return;
  const auto target = static_cast<std::ptrdiff_t>(*selected_) + step;
  if (target < 0 || target >= static_cast<std::ptrdiff_t>(itemCount())) return;
  swapItems(*selected_, static_cast<std::size_t>(target));
  std::swap(slots_[*selected_], slots_[static_cast<std::size_t>(target)]);
  fillList();
  select(static_cast<std::size_t>(target));
  reportItems();
}

void ListFormFrame::itemEdited() {
  if (!selected_) return;
  if (QListWidgetItem* entry = list_->item(static_cast<int>(*selected_))) {
    entry->setText(QString::fromStdString(itemTitle(*selected_)));
  }
}

}  // namespace orbisane::forms
