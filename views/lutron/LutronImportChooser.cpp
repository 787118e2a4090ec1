/*
 * Lets the user pick from a list of found items whose row widgets are made in batches. The choice
 * lives in ticked_, a set of indexes into items_, and not in the check boxes, so an item counts as
 * chosen even if its row has not been made yet. items_ and present_ run in parallel and stay
 * unchanged after the constructor, which keeps an index valid for as long as its row exists.
 */
#include "views/lutron/LutronImportChooser.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "models/LutronDevice.h"
#include "theme/Fonts.h"
#include "theme/Icons.h"
#include "views/controls/DialogParts.h"
#include "views/controls/PlainTextLabel.h"
#include "views/controls/RowsTogether.h"
#include "views/lutron/LutronKindIcon.h"

namespace orbisane::views::lutron {

namespace {

// With 450 items, made_ goes from 200 to 400 and then to 450.
constexpr std::size_t kRowsAtOnce = 200;

// A kind that is not in the table is shown as its raw text instead of being left blank.
QString kindLabel(const std::string& kind) {
  for (const auto& [value, label] : kLutronDeviceKinds) {
    if (value == kind) return QString::fromUtf8(label.data(), static_cast<qsizetype>(label.size()));
  }
  return QString::fromStdString(kind);
}

}  // namespace

LutronImportChooser::LutronImportChooser(std::vector<LutronImportItem> items, const LutronSettings& settings,
                                         QWidget* parent)
    : QDialog(parent), items_(std::move(items)) {
  setObjectName("lutron-import-chooser");
  const QString title = "Found " + QString::number(items_.size()) + " in the project XML";
  setWindowTitle(title);
  resize(560, 620);
  styleAsWhiteDialog(this);
  // Has to be complete before the first addRows(), because rowOf() reads both present_ and
  // ticked_.
  present_.reserve(items_.size());
  for (std::size_t i = 0; i < items_.size(); ++i) {
    const LutronImportItem& item = items_[i];
    present_.push_back(settings.hasIntegrationId(item.kind, item.integrationId));
    if (item.kind != "area" && !present_.back()) ticked_.insert(i);
  }
  QVBoxLayout* column = dialogColumn(this, 12);
  QLabel* heading = plainTextLabel(title, this);
  heading->setObjectName("lutron-import-title");
  QFont font = theme::interfaceFont(16);
  font.setBold(true);
  heading->setFont(font);
  column->addWidget(heading);
  auto* list = new QWidget;
  rows_ = new QVBoxLayout(list);
  rows_->setContentsMargins(0, 0, 0, 0);
  rows_->setSpacing(2);
  // Keeps a short list at the top. It must remain the last entry of the layout, as addRows()
  // inserts just before it.
  rows_->addStretch(1);
  scroll_ = new QScrollArea(this);
  scroll_->setObjectName("lutron-import-list");
  scroll_->setWidgetResizable(true);
  scroll_->setWidget(list);
  column->addWidget(scroll_, 1);
  // More rows once the list is scrolled near its end.
  connect(scroll_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
    // This 200 is a scroll distance, not a number of rows: with a maximum of 5000, rows are added
    // from 4800 on. New rows raise the maximum, so the condition no longer holds until the user
    // scrolls further.
    if (value >= scroll_->verticalScrollBar()->maximum() - 200) addRows(kRowsAtOnce);
  });
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  QPushButton* cancel = plainButton("Cancel");
  cancel->setObjectName("lutron-import-cancel");
  // Gets its text and enabled state from showCount() at the end of the constructor.
  add_ = accentButton(QString());
  add_->setObjectName("lutron-import-add");
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(add_, &QPushButton::clicked, this, &QDialog::accept);
  buttons->addWidget(cancel);
  buttons->addWidget(add_);
  column->addLayout(buttons);
  addRows(kRowsAtOnce);
  showCount();
}

// The set is sorted, so ticking item 5 and then item 2 still returns item 2 first.
std::vector<LutronImportItem> LutronImportChooser::chosen() const {
  std::vector<LutronImportItem> picked;
  for (const std::size_t index : ticked_) picked.push_back(items_[index]);
  return picked;
}

void LutronImportChooser::addRows(std::size_t count) {
  // Once all rows are made, end equals made_, and further scrolling adds nothing.
  const std::size_t end = std::min(items_.size(), made_ + count);
  std::vector<QWidget*> rows;
  for (; made_ < end; ++made_) rows.push_back(rowOf(made_));
  // With 200 rows and the stretch, count() is 201, so the next batch goes in at 200.
  addRowsTogether(rows_, rows, rows_->count() - 1);  // before the closing stretch
}

QWidget* LutronImportChooser::rowOf(std::size_t index) {
  const LutronImportItem& item = items_[index];
  auto* row = new QWidget;
  row->setObjectName("lutron-import-item-" + QString::number(index));
  auto* line = new QHBoxLayout(row);
  line->setContentsMargins(4, 4, 4, 4);
  auto* tick = new QCheckBox(row);
  tick->setObjectName(row->objectName() + "-tick");
  // Set before the signal is connected, so building a row does not run the handler, which would
  // change ticked_ and the count.
  tick->setChecked(ticked_.contains(index));
  connect(tick, &QCheckBox::toggled, this, [this, index](bool on) {
    if (on)
      ticked_.insert(index);
    else
      ticked_.erase(index);
    showCount();
  });
  line->addWidget(tick);
  auto* icon = new QLabel(row);
  icon->setPixmap(lutronKindIcon(item.kind, kLutronAccent, 20).pixmap(20, 20));
  line->addWidget(icon);
  auto* texts = new QVBoxLayout;
  texts->setSpacing(0);
  QLabel* name = plainTextLabel(QString::fromStdString(item.name), row);
  name->setObjectName(row->objectName() + "-name");
  texts->addWidget(name);
  QString second = kindLabel(item.kind) + QString::fromUtf8(" \u00B7 Integration ID ") +
                   QString::number(item.integrationId);
  if (!item.buttons.empty())
    second += QString::fromUtf8(" \u00B7 ") + QString::number(item.buttons.size()) + " buttons";
  // This only informs. The box can still be ticked, and chosen() then returns the item like the
  // others.
  if (present_[index]) second += QString::fromUtf8(" \u00B7 already in the project");
  QLabel* detail = plainTextLabel(second, row);
  detail->setObjectName(row->objectName() + "-detail");
  muteLabel(detail, 0.9);
  texts->addWidget(detail);
  line->addLayout(texts, 1);
  return row;
}

// Disabling the button at zero keeps the user from accepting an empty choice with it.
void LutronImportChooser::showCount() {
  add_->setText("Add ticked (" + QString::number(ticked_.size()) + ")");
  add_->setEnabled(!ticked_.empty());
}

}  // namespace orbisane::views::lutron
