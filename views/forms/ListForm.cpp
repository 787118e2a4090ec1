#include "views/forms/ListForm.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include "theme/Icons.h"
#include "theme/Palette.h"
#include "views/controls/DialogParts.h"

namespace orbisane::forms {

namespace {

constexpr int kListWidth = 220;
constexpr int kCardsWidth = 240;
constexpr int kCardHeight = 44;

// A text of a card that lets presses through to the card. Plain text: an item's names may have come
// from a gateway.
QLabel* passiveLabel(const QString& text, const QString& name) {
  auto* label = new QLabel(text);
  label->setObjectName(name);
  label->setTextFormat(Qt::PlainText);
  label->setAttribute(Qt::WA_TransparentForMouseEvents);
  return label;
}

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

ListFormFrame::ListFormFrame(std::string key, std::string emptyText, ListFormLook look, QWidget* parent)
    : QWidget(parent), key_(std::move(key)), emptyText_(std::move(emptyText)), look_(std::move(look)) {
  if (look_.fieldNames.empty()) look_.fieldNames = key_;
}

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
  panes->addWidget(look_.look == ListLook::Cards ? buildCardsSide() : buildToolsSide());

  auto* detailPane = new QWidget(this);
  detailColumn_ = new QVBoxLayout(detailPane);
  detailColumn_->setContentsMargins(0, 0, 0, 0);
  if (look_.headed) {
    heading_ = new QLabel(detailPane);
    heading_->setObjectName(QString::fromStdString(key_ + "-editor-title"));
    heading_->setTextFormat(Qt::PlainText);
    QFont bold = heading_->font();
    bold.setBold(true);
    heading_->setFont(bold);
    detailColumn_->addWidget(heading_);
  }
  blank_ = new FormView(FormLayout{}, {}, detailPane);
  detail_ = blank_;
  detailColumn_->addWidget(blank_);
  const bool cards = look_.look == ListLook::Cards;
  empty_ = new QLabel(QString::fromStdString(cards ? look_.noSelectionText : emptyText_), detailPane);
  empty_->setObjectName(QString::fromStdString(key_ + (cards ? "-editor-none" : "-empty")));
  empty_->setAlignment(Qt::AlignCenter);
  detailColumn_->addWidget(empty_);
  detailColumn_->addStretch(1);
  panes->addWidget(detailPane, 1);

  for (std::size_t i = 0; i < itemCount(); ++i) slots_.push_back(Slot{nextSlot_++, nullptr});
  fillList();
  select(itemCount() > 0 ? std::optional<std::size_t>(0) : std::nullopt);
}

QWidget* ListFormFrame::buildToolsSide() {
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
  return side;
}

QWidget* ListFormFrame::buildCardsSide() {
  auto* side = new QWidget(this);
  side->setFixedWidth(kCardsWidth);
  auto* column = new QVBoxLayout(side);
  column->setContentsMargins(0, 0, 0, 0);
  QPushButton* add = views::accentButton(QString::fromStdString(look_.addText));
  add->setObjectName(QString::fromStdString(key_ + "-add-button"));
  add->setAutoDefault(false);
  connect(add, &QPushButton::clicked, this, &ListFormFrame::addItem);
  column->addWidget(add);
  auto* scroll = new QScrollArea(side);
  scroll->setWidgetResizable(true);
  auto* holder = new QWidget;
  cardsColumn_ = new QVBoxLayout(holder);
  cardsColumn_->setContentsMargins(0, 0, 0, 0);
  scroll->setWidget(holder);
  column->addWidget(scroll, 1);
  return side;
}

// One item's card: its title (bold while selected) and second line, which select it, and its delete
// button.
QWidget* ListFormFrame::card(std::size_t index) {
  const QString name = QString::fromStdString(key_ + "-item-" + std::to_string(index));
  auto* item = new QWidget;
  auto* row = new QHBoxLayout(item);
  row->setContentsMargins(0, 0, 0, 0);
  auto* pick = new QPushButton;
  pick->setObjectName(name);
  pick->setFlat(true);
  pick->setMinimumHeight(kCardHeight);
  auto* lines = new QVBoxLayout(pick);
  lines->setContentsMargins(8, 4, 8, 4);
  QLabel* title = passiveLabel(QString::fromStdString(itemTitle(index)), name + "-name");
  QFont font = title->font();
  font.setBold(selected_ == index);
  title->setFont(font);
  lines->addWidget(title);
  const std::string subtitle = itemSubtitle(index);
  if (!subtitle.empty()) lines->addWidget(passiveLabel(QString::fromStdString(subtitle), name + "-display"));
  connect(pick, &QPushButton::clicked, this, [this, index] { select(index); });
  row->addWidget(pick, 1);
  auto* remove = new QToolButton;
  remove->setObjectName(name + "-delete");
  remove->setIcon(theme::icon("delete", QColor(0xE5, 0x48, 0x4D), 18));
  remove->setToolTip("Delete");
  remove->setAutoRaise(true);
  connect(remove, &QToolButton::clicked, this, [this, index] { removeItem(index); });
  row->addWidget(remove);
  return item;
}

void ListFormFrame::fillList() {
  if (list_ == nullptr) {
    fillCards();
    return;
  }
  const QSignalBlocker quiet(list_);
  list_->clear();
  for (std::size_t i = 0; i < itemCount(); ++i) list_->addItem(QString::fromStdString(itemTitle(i)));
}

// The cards anew (the old ones go once the event that got here, perhaps a press of one, is over).
void ListFormFrame::fillCards() {
  if (cards_ != nullptr) {
    cards_->hide();
    cardsColumn_->removeWidget(cards_);
    cards_->setParent(nullptr);
    cards_->deleteLater();
  }
  cards_ = new QWidget;
  auto* column = new QVBoxLayout(cards_);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(2);
  if (itemCount() == 0)
    column->addWidget(
        passiveLabel(QString::fromStdString(emptyText_), QString::fromStdString(key_ + "-empty")));
  for (std::size_t i = 0; i < itemCount(); ++i) column->addWidget(card(i));
  column->addStretch(1);
  cardsColumn_->addWidget(cards_);
}

void ListFormFrame::select(std::optional<std::size_t> index) {
  if (index && *index >= itemCount()) index.reset();
  selected_ = index;
  if (list_ != nullptr) {
    const QSignalBlocker quiet(list_);
    list_->setCurrentRow(index ? static_cast<int>(*index) : -1);
  } else {
    fillCards();  // the selected card's title is bold
  }
  showSelected();
  updateButtons();
}

void ListFormFrame::showSelected() {
  putDetail(selected_ ? formOfSlot(*selected_) : blank_);
  detail_->setVisible(selected_.has_value());
  empty_->setVisible(!selected_.has_value());
  showHeading();
}

void ListFormFrame::showHeading() {
  if (heading_ == nullptr) return;
  heading_->setVisible(selected_.has_value());
  if (selected_) heading_->setText(QString::fromStdString(itemHeading(*selected_)));
}

FormView* ListFormFrame::formOfSlot(std::size_t index) {
  Slot& slot = slots_[index];
  if (slot.form == nullptr) {
    slot.form = new FormView(FormLayout{}, {}, nullptr);
    slot.form->setObjectName(QString::fromStdString(key_ + "-editor"));
    showItem(*slot.form, FormKey{look_.fieldNames, std::to_string(slot.id)}, index, slot.id);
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
  // Under the heading, where the blank form stood.
  detailColumn_->insertWidget(detailColumn_->indexOf(empty_), form);
  detail_ = form;
}

void ListFormFrame::updateButtons() {
  if (list_ == nullptr) return;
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
  if (selected_) removeItem(*selected_);
}

void ListFormFrame::removeItem(std::size_t index) {
  if (index >= itemCount()) return;
  eraseItem(index);
  FormView* gone = slots_[index].form;
  slots_.erase(slots_.begin() + static_cast<std::ptrdiff_t>(index));
  if (gone != nullptr) {
    if (detail_ == gone) putDetail(blank_);
    gone->deleteLater();
  }
  fillList();
  const std::optional<std::size_t> kept =
      selected_ ? std::optional<std::size_t>(std::min(*selected_, itemCount() - 1)) : std::nullopt;
  select(itemCount() == 0 ? std::nullopt : kept);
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
  showHeading();
  if (list_ == nullptr) {
    fillCards();
  } else if (QListWidgetItem* entry = list_->item(static_cast<int>(*selected_))) {
    entry->setText(QString::fromStdString(itemTitle(*selected_)));
  }
}

}  // namespace orbisane::forms
