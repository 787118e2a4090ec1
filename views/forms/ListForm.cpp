#include "views/forms/ListForm.h"

#include <algorithm>

#include <QAbstractButton>
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QVBoxLayout>

#include "theme/Icons.h"
#include "theme/Palette.h"
#include "views/controls/DialogParts.h"
#include "views/controls/FlowLayout.h"
#include "views/controls/RetiredWidget.h"

namespace orbisane::forms {

namespace {

// The first widget of the detail, in the order Tab visits them, that takes the keys.
QWidget* firstField(QWidget* detail) {
  for (QWidget* next = detail->nextInFocusChain(); next != detail; next = next->nextInFocusChain()) {
    if (detail->isAncestorOf(next) && next->isVisibleTo(detail) && next->isEnabled() &&
        (next->focusPolicy() & Qt::TabFocus) == Qt::TabFocus)
      return next;
  }
  return nullptr;
}

constexpr int kListWidth = 220;

void tintRows(QListWidget& list, const SelectedRowTint& tint) {
  if (!tint.framed) list.setFrameShape(QFrame::NoFrame);
  QString rows = QStringLiteral("QListWidget::item { border-radius: 6px;%1 }")
                     .arg(tint.padded ? QStringLiteral(" padding: 4px;") : QString());
  QString selected = QStringLiteral("background: ") + QString::fromStdString(tint.background) + ";";
  if (!tint.text.empty()) selected += QStringLiteral(" color: ") + QString::fromStdString(tint.text) + ";";
  list.setStyleSheet(rows + "QListWidget::item:selected, QListWidget::item:selected:active { " + selected +
                     " }");
}
// Rows no wider than the list, so that a long row ends in an ellipsis instead of scrolling sideways.
class ListWideRows : public QStyledItemDelegate {
 public:
  explicit ListWideRows(QListWidget* list) : QStyledItemDelegate(list), list_(list) {}
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setWidth(std::min(size.width(), list_->viewport()->width()));
    return size;
  }

 private:
  QListWidget* list_;
};

void elideRows(QListWidget& list) {
  list.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list.setTextElideMode(Qt::ElideRight);
  list.setResizeMode(QListView::Adjust);
  list.setItemDelegate(new ListWideRows(&list));
}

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

const QColor kMuted(0x6B, 0x70, 0x80);
const QColor kAddGlyph(0x5B, 0x4B, 0xDB);  // the add icon of the outlined button under the heading

// How a tool button of the list shows itself: its icon with the word as tool tip, the word itself, or
// both.
enum class ButtonFace { Icon, Word, WordAndIcon };

QToolButton* listButton(QWidget* parent, const std::string& name, const QString& glyph, const QString& word,
                        ButtonFace face) {
  auto* button = new QToolButton(parent);
  button->setObjectName(QString::fromStdString(name));
  if (face == ButtonFace::Word) {
    button->setText(word);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
  } else if (face == ButtonFace::WordAndIcon) {
    button->setText(word);
    button->setIcon(theme::icon(glyph, kMuted, 18));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setAutoRaise(true);
  } else {
    button->setIcon(theme::icon(glyph, kMuted, 20));
    button->setIconSize(QSize(20, 20));
    button->setToolTip(word);
    button->setAutoRaise(true);
  }
  button->setCursor(Qt::PointingHandCursor);
  return button;
}

// Keeps the focus where it is while the entries are shown anew: the list hands it to the current entry's
// own widget, away from the field the user is typing in.
class FocusKept {
 public:
  FocusKept() : widget_(QApplication::focusWidget()) {}
  ~FocusKept() {
    if (widget_ != nullptr && widget_->isVisible() && !widget_->hasFocus()) widget_->setFocus();
  }
  FocusKept(const FocusKept&) = delete;
  FocusKept& operator=(const FocusKept&) = delete;

 private:
  QPointer<QWidget> widget_;
};

}  // namespace

std::string numberedName(std::string_view kind, std::size_t number) {
  return std::string(kind) + " " + std::to_string(number);
}

ListFormFrame::ListFormFrame(std::string key, std::string emptyText, ListFormLook look,
                             ListFrameOptions options, QWidget* parent)
    : QWidget(parent),
      key_(std::move(key)),
      emptyText_(std::move(emptyText)),
      look_(std::move(look)),
      options_(std::move(options)) {
  if (look_.fieldNames.empty()) look_.fieldNames = key_;
}

ListFormFrame::~ListFormFrame() {
  // The forms of the items not shown are outside the widget tree.
  if (options_.byId) {
    for (const auto& [id, form] : formsById_) {
      if (form != detail_) delete form;
    }
  }
  for (const Slot& slot : slots_) {
    if ((!options_.byId || slot.ownForm) && slot.form != detail_) delete slot.form;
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
  const std::string noSelectionName = key_ + (cards ? "-editor-none" : "-empty");
  empty_->setObjectName(
      QString::fromStdString(look_.noSelectionName.empty() ? noSelectionName : look_.noSelectionName));
  empty_->setAlignment(Qt::AlignCenter);
  if (look_.quietTexts) views::muteLabel(empty_);
  detailColumn_->addWidget(empty_);
  detailColumn_->addStretch(1);
  if (look_.scrolledDetail) {
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QString::fromStdString(key_ + "-editor-scroll"));
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);  // the form takes the pane's width
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(detailPane);
    panes->addWidget(scroll, 1);
  } else {
    panes->addWidget(detailPane, 1);
  }

  for (std::size_t i = 0; i < itemCount(); ++i) slots_.push_back(Slot{nextSlot_++, nullptr});
  fillList();
  select(itemCount() > 0 ? std::optional<std::size_t>(0) : std::nullopt);
}

// Uniform rows are measured once the list has its look: a row measured before would set the height of
// them all.
void ListFormFrame::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (look_.uniformRows && list_ != nullptr) {
    list_->setUniformItemSizes(false);
    list_->setUniformItemSizes(true);
  }
}

QWidget* ListFormFrame::buildToolsSide() {
  auto* side = new QWidget(this);
  side->setFixedWidth(look_.listWidth > 0 ? look_.listWidth : kListWidth);
  auto* column = new QVBoxLayout(side);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(6);
  if (look_.aboveList != nullptr) column->addWidget(look_.aboveList);
  if (options_.counted || (look_.tools && look_.addBesideHeading)) column->addLayout(buildHeadingRow(side));
  if (look_.addUnderHeading) {
    QPushButton* add = views::plainButton(QString::fromStdString(look_.addText));
    add->setObjectName(QString::fromStdString(key_ + "-add"));
    add->setIcon(theme::icon("add", kAddGlyph, 18));
    add->setAutoDefault(false);
    connect(add, &QPushButton::clicked, this, &ListFormFrame::addItem);
    column->addWidget(add, 0, Qt::AlignLeft);
  }
  QWidget* buttons = look_.tools ? buildToolButtons(side) : nullptr;
  const bool buttonsUnder = look_.wordedButtons || look_.addBesideHeading;
  if (buttons != nullptr && !buttonsUnder) column->addWidget(buttons);
  list_ = new QListWidget(side);
  list_->setObjectName(QString::fromStdString(key_ + "-list"));
  if (look_.selectedRow) tintRows(*list_, *look_.selectedRow);
  if (look_.elidedRows) elideRows(*list_);
  if (look_.cutRows) list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (row >= 0 && selected_ != static_cast<std::size_t>(row)) select(static_cast<std::size_t>(row));
  });
  column->addWidget(list_, 1);
  if (!options_.emptyListText.empty()) column->addWidget(buildEmptyList(side), 1);
  if (buttons != nullptr && buttonsUnder) column->addWidget(buttons);
  if (look_.addBesideHeading) itemButtons_ = buttons;
  return side;
}

// The count heading, and the add button at its right when it stands there.
QHBoxLayout* ListFormFrame::buildHeadingRow(QWidget* side) {
  auto* row = new QHBoxLayout;
  if (options_.counted) {
    if (look_.quietTexts) {
      countHeading_ = views::sectionHeading(QString());
      countHeading_->setParent(side);
    } else {
      countHeading_ = new QLabel(side);
      QFont bold = countHeading_->font();
      bold.setBold(true);
      countHeading_->setFont(bold);
    }
    countHeading_->setObjectName(QString::fromStdString(key_ + "-heading"));
    countHeading_->setTextFormat(Qt::PlainText);
  }
  row->addWidget(countHeading_ != nullptr ? countHeading_ : new QWidget(side), 1);
  if (look_.tools && look_.addBesideHeading) {
    QToolButton* add =
        listButton(side, key_ + "-add", "add", QString::fromStdString(look_.addText), ButtonFace::Icon);
    connect(add, &QToolButton::clicked, this, &ListFormFrame::addItem);
    row->addWidget(add);
  }
  return row;
}

// Add, Clone (when the items can be cloned), Remove, Up and Down (each when the look has them): icons
// in a row, words wrapping, or words with icons in a row.
QWidget* ListFormFrame::buildToolButtons(QWidget* side) {
  auto* row = new QWidget(side);
  QLayout* buttons = nullptr;
  if (look_.wordedButtons && !look_.addBesideHeading) {
    buttons = new views::FlowLayout(row, 6, 6);
  } else {
    auto* line = new QHBoxLayout(row);
    line->setSpacing(2);
    buttons = line;
  }
  buttons->setContentsMargins(0, 0, 0, 0);
  const bool worded = look_.wordedButtons || look_.addBesideHeading;
  const ButtonFace face = look_.addBesideHeading ? ButtonFace::WordAndIcon
                          : look_.wordedButtons  ? ButtonFace::Word
                                                 : ButtonFace::Icon;
  if (!look_.addBesideHeading) {
    QToolButton* add = listButton(row, key_ + "-add", "add", QString::fromStdString(look_.addText), face);
    connect(add, &QToolButton::clicked, this, &ListFormFrame::addItem);
    buttons->addWidget(add);
  }
  if (options_.cloneable) {
    clone_ = listButton(row, key_ + "-clone", "content_copy", "Clone", face);
    connect(clone_, &QToolButton::clicked, this, &ListFormFrame::cloneSelected);
    buttons->addWidget(clone_);
  }
  remove_ = listButton(row, key_ + "-remove", "delete_outline", "Remove", face);
  connect(remove_, &QToolButton::clicked, this, &ListFormFrame::removeSelected);
  buttons->addWidget(remove_);
  if (look_.moveButtons) {
    moveUp_ = listButton(row, key_ + "-move-up", "arrow_upward", worded ? "Up" : "Move up", face);
    moveDown_ = listButton(row, key_ + "-move-down", "arrow_downward", worded ? "Down" : "Move down", face);
    connect(moveUp_, &QToolButton::clicked, this, [this] { moveSelected(-1); });
    connect(moveDown_, &QToolButton::clicked, this, [this] { moveSelected(+1); });
    buttons->addWidget(moveUp_);
    buttons->addWidget(moveDown_);
  }
  if (auto* line = qobject_cast<QHBoxLayout*>(buttons)) line->addStretch(1);
  return row;
}

// The text and the add button that stand in place of the list while it is empty.
QWidget* ListFormFrame::buildEmptyList(QWidget* side) {
  emptyList_ = new QWidget(side);
  auto* column = new QVBoxLayout(emptyList_);
  column->setContentsMargins(0, 12, 0, 0);
  column->setSpacing(8);
  const std::string name = look_.emptyListName.empty() ? key_ + "-empty-list" : look_.emptyListName;
  QLabel* text = passiveLabel(QString::fromStdString(options_.emptyListText), QString::fromStdString(name));
  text->setWordWrap(true);
  text->setAlignment(Qt::AlignCenter);
  if (look_.quietTexts) views::muteLabel(text);
  column->addWidget(text);
  if (!options_.emptyListButton.empty()) {
    QPushButton* add = views::plainButton(QString::fromStdString(options_.emptyListButton));
    add->setObjectName(QString::fromStdString(key_ + "-empty-add"));
    add->setAutoDefault(false);
    connect(add, &QPushButton::clicked, this, &ListFormFrame::addItem);
    column->addWidget(add, 0, Qt::AlignHCenter);
  }
  column->addStretch(1);
  return emptyList_;
}

QWidget* ListFormFrame::buildCardsSide() {
  auto* side = new QWidget(this);
  side->setFixedWidth(kCardsWidth);
  auto* column = new QVBoxLayout(side);
  column->setContentsMargins(0, 0, 0, 0);
  QPushButton* add = views::accentButton(QString::fromStdString(look_.addText));
  add->setObjectName(QString::fromStdString(key_ + "-add-button"));
  add->setDefault(false);  // Enter typed in the selected item's fields adds no item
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
  clearList();
  for (std::size_t i = 0; i < itemCount(); ++i) {
    auto* entry = new QListWidgetItem(list_);
    fillRow(*entry, i);
  }
  if (countHeading_ != nullptr) countHeading_->setText(QString::fromStdString(countHeading()));
  if (emptyList_ != nullptr) {
    emptyList_->setVisible(itemCount() == 0);
    list_->setVisible(itemCount() > 0);
  }
}

// Empties the list; the owner's widgets of the entries leave the frame at once and go once the event
// that got here, perhaps a press of one, is over.
void ListFormFrame::clearList() {
  for (int i = 0; i < list_->count(); ++i) retireRowWidget(*list_->item(i));
  list_->clear();
}

void ListFormFrame::retireRowWidget(QListWidgetItem& entry) {
  views::retireWidget(list_->itemWidget(&entry));
}

void ListFormFrame::fillRow(QListWidgetItem& entry, std::size_t index) {
  if (QWidget* widget = itemRowWidget(index)) {
    retireRowWidget(entry);
    list_->setItemWidget(&entry, widget);
    // A button's own hint knows nothing of the layout the owner put in it.
    QSize hint = widget->sizeHint().expandedTo(widget->minimumSize());
    if (widget->layout() != nullptr) hint = hint.expandedTo(widget->layout()->totalSizeHint());
    entry.setSizeHint(hint);
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
      connect(button, &QAbstractButton::clicked, this, [this, index] { select(index); });
    if (options_.byId) entry.setData(Qt::UserRole, QString::fromStdString(key_ + "-row-" + itemId(index)));
    return;
  }
  const ListRow row = itemRow(index);
  entry.setText(QString::fromStdString(row.text));
  if (!row.glyph.empty()) {
    const QColor tint = row.glyphColor.empty() ? kMuted : QColor(QString::fromStdString(row.glyphColor));
    entry.setIcon(theme::icon(QString::fromStdString(row.glyph), tint, 18));
  }
  entry.setForeground(row.greyed ? QBrush(kMuted) : QBrush());
  if (options_.byId) entry.setData(Qt::UserRole, QString::fromStdString(key_ + "-row-" + itemId(index)));
}

// The cards anew (the old ones go once the event that got here, perhaps a press of one, is over).
void ListFormFrame::fillCards() {
  if (cards_ != nullptr) {
    cardsColumn_->removeWidget(cards_);
    views::retireWidget(cards_);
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
  QWidget* own = selected_ ? itemDetail(*selected_) : nullptr;
  putOwnDetail(own);
  putDetail(selected_ && own == nullptr ? formOfSlot(*selected_) : blank_);
  detail_->setVisible(selected_.has_value() && own == nullptr);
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
  if (slot.form != nullptr) return slot.form;
  if (!options_.byId) {
    slot.form = newItemForm(index, slot.id);
    return slot.form;
  }
  FormView*& kept = formsById_[itemId(index)];
  if (kept == nullptr) {
    kept = newItemForm(index, slot.id);
  } else if (heldByAnotherSlot(kept, index)) {
    // Another item has the same id: the kept form edits that item, so this one gets its own.
    slot.form = newItemForm(index, slot.id);
    slot.ownForm = true;
    return slot.form;
  }
  slot.form = kept;
  return slot.form;
}

bool ListFormFrame::heldByAnotherSlot(const FormView* form, std::size_t index) const {
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    if (i != index && slots_[i].form == form) return true;
  }
  return false;
}

// The item's own form, outside the widget tree until it is shown.
FormView* ListFormFrame::newItemForm(std::size_t index, int slot) {
  auto* form = new FormView(FormLayout{}, {}, nullptr);
  if (options_.byId) {
    const std::string id = itemId(index);
    form->setObjectName(QString::fromStdString(options_.formNames + id));
    const std::string names = options_.idInFieldNames ? options_.fieldNames + id : options_.fieldNames;
    showItem(*form, FormKey{names, id, {}}, index, slot);
  } else {
    form->setObjectName(QString::fromStdString(key_ + "-editor"));
    showItem(*form, FormKey{look_.fieldNames, std::to_string(slot)}, index, slot);
  }
  return form;
}

// A removed item's form goes with it, unless it is kept by its id for the frame's life.
void ListFormFrame::dropForm(const Slot& slot) {
  if (slot.form == nullptr) return;
  if (detail_ == slot.form) putDetail(blank_);
  if (!options_.byId || slot.ownForm) slot.form->deleteLater();
}

// The user removed the item of this id: its kept form goes too, unless an item left has the same id
// (and the form does not edit the removed item), so that an item added later with the id gets a form
// of its own.
void ListFormFrame::forgetForm(const std::string& id, const FormView* removedForm) {
  const auto kept = formsById_.find(id);
  if (kept == formsById_.end()) return;
  for (std::size_t i = 0; i < itemCount() && kept->second != removedForm; ++i) {
    if (itemId(i) == id) return;
  }
  FormView* form = kept->second;
  formsById_.erase(kept);
  if (detail_ == form) putDetail(blank_);
  form->deleteLater();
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

// The owner's detail in place of the shown one, which leaves the frame at once and goes once the event
// that got here, perhaps a press in it, is over.
void ListFormFrame::putOwnDetail(QWidget* detail) {
  if (ownDetail_ != nullptr) {
    detailColumn_->removeWidget(ownDetail_);
    views::retireWidget(ownDetail_);
  }
  ownDetail_ = detail;
  if (detail == nullptr) return;
  detail->setParent(empty_->parentWidget());
  detailColumn_->insertWidget(detailColumn_->indexOf(empty_), detail);
  detail->show();
}

void ListFormFrame::updateButtons() {
  if (list_ == nullptr || remove_ == nullptr) return;
  remove_->setEnabled(selected_.has_value() && removable());
  if (clone_ != nullptr) clone_->setEnabled(selected_.has_value());
  if (moveUp_ != nullptr)
    moveUp_->setEnabled(selected_ && *selected_ > 0 && movable(*selected_, *selected_ - 1));
  if (moveDown_ != nullptr)
    moveDown_->setEnabled(selected_ && *selected_ + 1 < itemCount() && movable(*selected_, *selected_ + 1));
  if (itemButtons_ != nullptr) itemButtons_->setVisible(selected_.has_value());
}

void ListFormFrame::addItem() {
  if (!appendItem()) return;
  slots_.push_back(Slot{nextSlot_++, nullptr});
  fillList();
  select(itemCount() - 1);
  // The new item's detail is shown from its top, its first field taking the keys.
  if (auto* scroll = findChild<QScrollArea*>(QString::fromStdString(key_ + "-editor-scroll")))
    scroll->verticalScrollBar()->setValue(0);
  if (QWidget* first = firstField(ownDetail_ != nullptr ? ownDetail_ : detail_))
    first->setFocus(Qt::TabFocusReason);
  reportItems();
}

void ListFormFrame::removeSelected() {
  if (selected_) removeItem(*selected_);
}

void ListFormFrame::removeItem(std::size_t index) {
  if (index >= itemCount() || !removable()) return;
  const std::string id = itemId(index);
  eraseItem(index);
  const Slot gone = slots_[index];
  slots_.erase(slots_.begin() + static_cast<std::ptrdiff_t>(index));
  dropForm(gone);
  if (options_.byId) forgetForm(id, gone.form);
  fillList();
  std::optional<std::size_t> next;
  if (selected_ && itemCount() > 0) {
    next = options_.afterRemove == SelectAfterRemove::First ? 0 : std::min(*selected_, itemCount() - 1);
  }
  select(next);
  reportItems();
}

void ListFormFrame::cloneSelected() {
  if (!selected_ || !options_.cloneable) return;
  const std::size_t at = options_.clonePlace == ClonePlace::AfterSource ? *selected_ + 1 : itemCount();
  insertClone(*selected_, at);
  slots_.insert(slots_.begin() + static_cast<std::ptrdiff_t>(at), Slot{nextSlot_++, nullptr});
  fillList();
  select(at);
  reportItems();
}

void ListFormFrame::moveSelected(int step) {
  if (!selected_) return;
  const auto target = static_cast<std::ptrdiff_t>(*selected_) + step;
  if (target < 0 || target >= static_cast<std::ptrdiff_t>(itemCount())) return;
  if (!movable(*selected_, static_cast<std::size_t>(target))) return;
  swapItems(*selected_, static_cast<std::size_t>(target));
  std::swap(slots_[*selected_], slots_[static_cast<std::size_t>(target)]);
  fillList();
  select(static_cast<std::size_t>(target));
  reportItems();
}

void ListFormFrame::itemsReplaced() {
  const FocusKept focus;
  while (slots_.size() > itemCount()) {
    dropForm(slots_.back());
    slots_.pop_back();
  }
  while (slots_.size() < itemCount()) slots_.push_back(Slot{nextSlot_++, nullptr});
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    FormView* form = slots_[i].form;
    if (form == nullptr || !form->key()) continue;
    // A form kept by id stays with its id, wherever the owner put the item.
    if (options_.byId && form->key()->instance != itemId(i)) {
      dropForm(slots_[i]);
      slots_[i].form = nullptr;
      slots_[i].ownForm = false;
      continue;
    }
    showItem(*form, *form->key(), i, slots_[i].id);
  }
  fillList();
  std::optional<std::size_t> next = selected_;
  if (next && *next >= itemCount()) next = itemCount() > 0 ? std::optional(itemCount() - 1) : std::nullopt;
  if (next != selected_) {
    select(next);
    return;
  }
  if (list_ != nullptr) {
    const QSignalBlocker quiet(list_);
    list_->setCurrentRow(selected_ ? static_cast<int>(*selected_) : -1);
  }
  if (selected_ && ownDetail_ == nullptr && detail_ == blank_) showSelected();  // its form was let go
  updateButtons();
}

void ListFormFrame::itemsEdited(const std::vector<std::size_t>& places) {
  if (list_ == nullptr) {
    itemsReplaced();
    return;
  }
  const FocusKept focus;
  for (const std::size_t i : places) {
    if (FormView* form = slots_[i].form; form != nullptr && form->key())
      showItem(*form, *form->key(), i, slots_[i].id);
    if (QListWidgetItem* entry = list_->item(static_cast<int>(i))) fillRow(*entry, i);
  }
  showHeading();
  updateButtons();
}

void ListFormFrame::itemEdited() {
  if (!selected_) return;
  showHeading();
  if (list_ == nullptr) {
    fillCards();
  } else if (QListWidgetItem* entry = list_->item(static_cast<int>(*selected_))) {
    fillRow(*entry, *selected_);
  }
}

}  // namespace orbisane::forms
