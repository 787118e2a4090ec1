/*
 * Joins a line edit, a suggestion panel and a browse button into one address field. An event
 * filter on the line edit drives the panel: gaining focus opens it, losing focus or being hidden
 * closes it, and while it is open key presses are offered to the list first. Typing filters the
 * model again. Suggestions and browsed addresses both go through choose(), which sets the text and
 * so reaches onChange by the same textChanged signal as typing.
 */
#include "views/controls/KnxAddressField.h"

#include <algorithm>

#include <QEvent>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QToolButton>
#include <QVBoxLayout>

#include "theme/AppStyle.h"
#include "theme/Fonts.h"
#include "views/controls/IconButton.h"
#include "views/controls/KnxAddressSuggestionModel.h"
#include "views/controls/KnxGroupAddressPickerDialog.h"

namespace orbisane::views {

namespace {

constexpr int kBrowseWidth = 34;
constexpr int kBrowseHeight = 30;
constexpr int kListMargin = 4;

}  // namespace

KnxAddressField::KnxAddressField(const QString& key, const QString& hint, QWidget* parent) : QWidget(parent) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  edit_ = new QLineEdit(this);
  edit_->setObjectName(key);
  edit_->setPlaceholderText(hint);
  edit_->setFont(theme::pixelSized(theme::monospaceFont(), 13));
  edit_->setMinimumHeight(std::max(theme::kInputHeight, kBrowseHeight + 4));
  layout->addWidget(edit_);
  edit_->installEventFilter(this);

  browse_ = iconButton(
      {"knx-address-browse", "account_tree", QColor(0x4A, 0x4F, 0x5E), "Browse group addresses", 18}, edit_);
  // The button is a child of the line edit; without a focus policy, a click on it leaves the focus
  // in the text.
  browse_->setFocusPolicy(Qt::NoFocus);
  browse_->setFixedSize(kBrowseWidth, kBrowseHeight);
  browse_->hide();
  connect(browse_, &QToolButton::clicked, this, &KnxAddressField::browse);

  buildList();
  connect(edit_, &QLineEdit::textChanged, this, [this](const QString& text) {
    // The panel opens only for a change made while the field has the focus and not by choose().
    // Any other change is still reported through onChange.
    if (edit_->hasFocus() && !choosing_) showSuggestions();
    if (onChange) onChange(text);
  });
}

void KnxAddressField::buildList() {
  // A window of its own that never takes the focus, so the field keeps it while the list is open.
  list_ = new QFrame(this, Qt::ToolTip | Qt::FramelessWindowHint);
  list_->setObjectName("knx-address-suggestions");
  list_->setAttribute(Qt::WA_ShowWithoutActivating);
  list_->setFrameShape(QFrame::StyledPanel);
  list_->setStyleSheet(
      QStringLiteral("QFrame#knx-address-suggestions { background: white; "
                     "border: 1px solid #D5D8E2; border-radius: 4px; }"
                     "QListView { background: transparent; border: none; outline: none; }"
                     "QListView::item { padding: 2px 10px; border: none; color: #1F2330; }"
                     "QListView::item:hover { background: #F0EEFD; }"
                     "QListView::item:selected { background: #E2DDFB; color: #1F2330; }"));
  auto* layout = new QVBoxLayout(list_);
  layout->setContentsMargins(0, kListMargin, 0, kListMargin);
  model_ = new KnxAddressSuggestionModel(this);
  view_ = new QListView(list_);
  view_->setObjectName("knx-address-suggestion-list");
  view_->setModel(model_);
  view_->setUniformItemSizes(true);  // one row's size serves them all, however many there are
  view_->setFrameShape(QFrame::NoFrame);
  view_->setFocusPolicy(Qt::NoFocus);
  view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view_->setSelectionMode(QAbstractItemView::SingleSelection);
  view_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  view_->setTextElideMode(Qt::ElideRight);
  view_->setMouseTracking(true);
  view_->setFont(theme::pixelSized(theme::monospaceFont(), 12));
  layout->addWidget(view_);
  connect(view_, &QListView::clicked, this, [this](const QModelIndex& index) {
    choose(index.data(KnxAddressSuggestionModel::AddressRole).toString());
  });
}

void KnxAddressField::setAddresses(std::vector<KnxGroupAddress> addresses) {
  setAddresses(std::make_shared<const std::vector<KnxGroupAddress>>(std::move(addresses)));
}

void KnxAddressField::setAddresses(std::shared_ptr<const std::vector<KnxGroupAddress>> addresses) {
  // Compares the pointers, not the contents, so handing over the same shared list again costs no
  // model reset and keeps the highlight. A null list always goes on to the model.
  if (addresses != nullptr && addresses == model_->sharedAddresses()) return;
  model_->setAddresses(std::move(addresses));
  const bool none = model_->addresses().empty();
  browse_->setVisible(!none);
  // The right margin keeps long text from running under the browse button, and goes away with it.
  edit_->setTextMargins(0, 0, none ? 0 : kBrowseWidth, 0);
  placeBrowseButton();
  // An open panel is sized again for the new rows, or closed when none fit.
  if (list_->isVisible()) showSuggestions();
}

const std::vector<KnxGroupAddress>& KnxAddressField::addresses() const { return model_->addresses(); }

void KnxAddressField::setSuggestionsAddressOnly(bool addressOnly) { model_->setAddressOnly(addressOnly); }

QToolButton* KnxAddressField::browseButton() const { return addresses().empty() ? nullptr : browse_; }

void KnxAddressField::choose(const QString& address) {
  hideSuggestions();
  if (edit_->text() == address) {
    if (onChange) onChange(address);  // unchanged text: no edit reports it
    return;
  }
  // setText() emits textChanged before it returns. Without the flag, that signal would reopen the
  // panel just closed whenever the field has the focus.
  choosing_ = true;
  edit_->setText(address);  // reported once, by the edit
  choosing_ = false;
}

void KnxAddressField::browse() {
  const std::optional<std::string> picked =
      showKnxGroupAddressPicker(this, edit_->text().toStdString(), addresses());
  if (picked) choose(QString::fromStdString(*picked));
}

void KnxAddressField::showSuggestions() {
  // False means the filter already held this text; the rows, the highlight and the scroll position
  // then stay as they were.
  const bool remade = model_->setText(edit_->text());
  const int rows = model_->rowCount();
  if (rows == 0) {
    hideSuggestions();
    return;
  }
  if (remade) view_->scrollToTop();
  // Three rows need 3 * 24 + 2 * 4 + 2 = 82 pixels. Nine would need 226, so from there on the
  // panel stays at 220 and the view scrolls.
  const int height =
      std::min(kListHeight, rows * KnxAddressSuggestionModel::kRowHeight + 2 * kListMargin + 2);
  // The panel follows the field's width between 160 and 320 pixels.
  list_->setFixedSize(std::min(kListWidth, std::max(edit_->width(), 160)), height);
  list_->move(edit_->mapToGlobal(QPoint(0, edit_->height() + 2)));
  list_->show();
}

void KnxAddressField::hideSuggestions() { list_->hide(); }

// With 10 rows and no highlight, a step of 1 goes to row 0 and a page step of 8 to row 7, while
// any step up leaves nothing highlighted. From row 3 a page up stops at row 0, and only a further
// step up clears the highlight. Steps down stop at the last row.
void KnxAddressField::moveHighlight(int step) {
  const int rows = model_->rowCount();
  const int current = view_->currentIndex().row();  // -1: none yet
  // The clamp needs at least one row. Keys get here only while the panel is open, and
  // showSuggestions() closes it when there are no rows.
  int next = std::clamp(current + step, 0, rows - 1);
  if (current < 0) next = step > 0 ? std::min(step, rows) - 1 : -1;
  if (current == 0 && step < 0) next = -1;
  if (next < 0) {
    view_->setCurrentIndex(QModelIndex());  // up from the first row: back to the typed text
    return;
  }
  view_->setCurrentIndex(model_->index(next));
  view_->scrollTo(view_->currentIndex());
}

// The keys of a completer while the list is open; true when the key was used.
bool KnxAddressField::keyInList(const QKeyEvent& key) {
  // Whole rows that fit in the view, at least 1 so that a page key still moves in a very low view.
  const int page = std::max(1, view_->viewport()->height() / KnxAddressSuggestionModel::kRowHeight);
  switch (key.key()) {
    case Qt::Key_Down: moveHighlight(1); return true;
    case Qt::Key_Up: moveHighlight(-1); return true;
    case Qt::Key_PageDown: moveHighlight(page); return true;
    case Qt::Key_PageUp: moveHighlight(-page); return true;
    case Qt::Key_Escape: hideSuggestions(); return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // With nothing highlighted, Enter is left to the line edit, and the typed text stands.
      if (!view_->currentIndex().isValid()) return false;
      choose(view_->currentIndex().data(KnxAddressSuggestionModel::AddressRole).toString());
      return true;
    default: return false;
  }
}

void KnxAddressField::placeBrowseButton() {
  browse_->move(edit_->width() - kBrowseWidth - 2, (edit_->height() - kBrowseHeight) / 2);
}

bool KnxAddressField::eventFilter(QObject* watched, QEvent* event) {
  if (watched == edit_) {
    switch (event->type()) {
      case QEvent::FocusIn: showSuggestions(); break;
      case QEvent::FocusOut:
      case QEvent::Hide: hideSuggestions(); break;
      case QEvent::Resize: placeBrowseButton(); break;
      case QEvent::KeyPress:
        // Returning true keeps a used key from the line edit as well. With the panel closed the
        // keys pass through, so Escape can still reach the widgets around the field.
        if (list_->isVisible() && keyInList(*static_cast<QKeyEvent*>(event))) return true;
        break;
      default: break;
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace orbisane::views
