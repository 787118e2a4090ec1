/*
 * Keeps a column of clickable rows in step with a list of links and reports clicks through two
 * callbacks. showLinks compares the new links with those shown and, on a difference, replaces the
 * rows through makeRow. The empty text is made once and only shown or hidden.
 */
#include "views/logic/LogicLinkList.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "theme/Icons.h"
#include "views/controls/PlainTextLabel.h"
#include "views/logic/LogicDialogFields.h"

namespace orbisane::views::logic {

namespace {

constexpr int kRowHeight = 36;

QString qt(const std::string& text) { return QString::fromStdString(text); }

// Shown as written: a block's name comes from the project file.
QLabel* rowLabel(const std::string& text, double pixels, const char* colour, QWidget* parent) {
  QLabel* label = plainTextLabel(qt(text), parent);
  label->setFont(logicFont(pixels));
  label->setStyleSheet(QString("color: %1;").arg(colour));
  label->setAttribute(Qt::WA_TransparentForMouseEvents);
  // Lets a long title be narrower than its text instead of widening the row.
  label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  return label;
}

}  // namespace

LogicLinkList::LogicLinkList(std::string keyPrefix, const QString& emptyText, Actions actions,
                             QWidget* parent)
    : QWidget(parent), keyPrefix_(std::move(keyPrefix)), actions_(std::move(actions)) {
  rows_ = new QVBoxLayout(this);
  rows_->setContentsMargins(0, 0, 0, 0);
  rows_->setSpacing(2);
  empty_ = new QLabel(emptyText, this);
  empty_->setFont(logicFont(12));
  empty_->setStyleSheet(QStringLiteral("color: #8C8C8C;"));
  rows_->addWidget(empty_);
}

void LogicLinkList::showLinks(std::vector<LogicLink> links) {
  // Before the first call the shown list is empty, so a first call without links returns here with
  // the empty text still in view.
  if (links == shown_) return;
  for (QWidget* row : rowWidgets_) {
    // A click on a row can lead back here through its callback, so the row is hidden at once and
    // deleted only when control returns to the event loop.
    row->hide();
    row->deleteLater();
  }
  rowWidgets_.clear();
  for (const LogicLink& link : links) {
    QWidget* row = makeRow(link);
    rows_->addWidget(row);
    row->show();
    rowWidgets_.push_back(row);
  }
  // Has to be read before the move below, which leaves links with unspecified contents.
  empty_->setVisible(links.empty());
  shown_ = std::move(links);
}

QWidget* LogicLinkList::makeRow(const LogicLink& link) {
  const QString key = qt(keyPrefix_ + link.wireId);
  auto* row = new QPushButton(this);
  row->setObjectName(key);
  row->setFlat(true);
  row->setAutoDefault(false);
  row->setCursor(Qt::PointingHandCursor);
  row->setMinimumHeight(kRowHeight);
  auto* line = new QHBoxLayout(row);
  line->setContentsMargins(6, 2, 2, 2);
  auto* texts = new QVBoxLayout;
  texts->setSpacing(0);
  texts->addWidget(rowLabel(link.title, 12.5, "#202124", row));
  if (!link.subtitle.empty()) texts->addWidget(rowLabel(link.subtitle, 11, "#6B7080", row));
  line->addLayout(texts, 1);
  auto* remove = new QToolButton(row);
  remove->setObjectName(key + "-delete");
  remove->setIcon(theme::icon("delete", QColor(0x6B, 0x70, 0x80), 16));
  remove->setToolTip(QStringLiteral("Remove link"));
  remove->setAutoRaise(true);
  line->addWidget(remove);
  // Copied, since link refers to the caller's list and the row outlives the call.
  const std::string id = link.wireId;
  connect(row, &QPushButton::clicked, this, [this, id] { actions_.select(id); });
  connect(remove, &QToolButton::clicked, this, [this, id] { actions_.remove(id); });
  return row;
}

}  // namespace orbisane::views::logic
