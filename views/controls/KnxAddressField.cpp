#include "views/controls/KnxAddressField.h"

#include <algorithm>

#include <QEvent>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include "models/KnxAddressSuggestions.h"
#include "theme/AppStyle.h"
#include "theme/Fonts.h"
#include "theme/Icons.h"
#include "views/controls/KnxGroupAddressPickerDialog.h"

namespace orbisane::views {

namespace {

constexpr int kBrowseWidth = 34;
constexpr int kBrowseHeight = 30;
constexpr int kRowHeight = 24;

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

  browse_ = new QToolButton(edit_);
  browse_->setObjectName("knx-address-browse");
  browse_->setToolTip("Browse group addresses");
  browse_->setIcon(theme::icon("account_tree", QColor(0x4A, 0x4F, 0x5E), 18));
  browse_->setIconSize(QSize(18, 18));
  browse_->setAutoRaise(true);
  browse_->setCursor(Qt::PointingHandCursor);
  browse_->setFocusPolicy(Qt::NoFocus);
  browse_->setFixedSize(kBrowseWidth, kBrowseHeight);
  browse_->hide();
  connect(browse_, &QToolButton::clicked, this, &KnxAddressField::browse);

  buildList();
  connect(edit_, &QLineEdit::textChanged, this, [this](const QString& text) {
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
                     "border: 1px solid #D5D8E2; border-radius: 4px; }"));
  auto* layout = new QVBoxLayout(list_);
  layout->setContentsMargins(0, 4, 0, 4);
  auto* scroll = new QScrollArea(list_);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(true);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll->setFocusPolicy(Qt::NoFocus);
  rows_ = new QWidget;
  auto* column = new QVBoxLayout(rows_);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  scroll->setWidget(rows_);
  layout->addWidget(scroll);
}

void KnxAddressField::setAddresses(std::vector<KnxGroupAddress> addresses) {
  addresses_ = std::move(addresses);
  browse_->setVisible(!addresses_.empty());
  edit_->setTextMargins(0, 0, addresses_.empty() ? 0 : kBrowseWidth, 0);
  placeBrowseButton();
  if (list_->isVisible()) showSuggestions();
}

QToolButton* KnxAddressField::browseButton() const { return addresses_.empty() ? nullptr : browse_; }

void KnxAddressField::choose(const QString& address) {
  hideSuggestions();
  if (edit_->text() == address) {
    if (onChange) onChange(address);  // unchanged text: no edit reports it
    return;
  }
  choosing_ = true;
  edit_->setText(address);  // reported once, by the edit
  choosing_ = false;
}

void KnxAddressField::browse() {
  const std::optional<std::string> picked =
      showKnxGroupAddressPicker(this, edit_->text().toStdString(), addresses_);
  if (picked) choose(QString::fromStdString(*picked));
}

void KnxAddressField::showSuggestions() {
  const std::vector<KnxGroupAddress> found = knxAddressSuggestions(addresses_, edit_->text().toStdString());
  if (found.empty()) {
    hideSuggestions();
    return;
  }
  auto* column = static_cast<QVBoxLayout*>(rows_->layout());
  while (QLayoutItem* item = column->takeAt(0)) {
    delete item->widget();
    delete item;
  }
  const QFont font = theme::pixelSized(theme::monospaceFont(), 12);
  const QFontMetrics metrics(font);
  for (const KnxGroupAddress& address : found) {
    const QString key = QString::fromStdString(address.address);
    const QString text = QString::fromStdString(knxSuggestionText(address));
    auto* row = new QPushButton(metrics.elidedText(text, Qt::ElideRight, kListWidth - 28), rows_);
    row->setObjectName("knx-address-suggestion-" + key);
    row->setToolTip(text);
    row->setFont(font);
    row->setFlat(true);
    row->setFocusPolicy(Qt::NoFocus);
    row->setFixedHeight(kRowHeight);
    row->setStyleSheet(
        QStringLiteral("QPushButton { text-align: left; padding: 2px 10px; border: none; }"
                       "QPushButton:hover { background: #F0EEFD; }"));
    connect(row, &QPushButton::clicked, this, [this, key] { choose(key); });
    column->addWidget(row);
    row->show();
  }
  const int height = std::min(kListHeight, static_cast<int>(found.size()) * kRowHeight + 10);
  list_->setFixedSize(std::min(kListWidth, std::max(edit_->width(), 160)), height);
  list_->move(edit_->mapToGlobal(QPoint(0, edit_->height() + 2)));
  list_->show();
}

void KnxAddressField::hideSuggestions() { list_->hide(); }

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
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && list_->isVisible()) {
          hideSuggestions();
          return true;
        }
        break;
      default: break;
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace orbisane::views
