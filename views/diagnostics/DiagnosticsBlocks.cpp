/*
 * Draws the shared parts of the diagnostics tabs: a card, an info banner and a table that paints
 * its own cells, and puts the age of a time into words. The table takes its rows from a list given
 * to setRows() or from a model given to setModel(), and the model wins while one is set. Changes
 * only schedule a repaint; paintEvent() then fetches the cell texts for the rows in the exposed
 * area. Height, row positions and the empty text's place all build on the same header and row
 * heights, so sizeHint(), placeEmptyText() and the paint functions must change together.
 */
#include "views/diagnostics/DiagnosticsBlocks.h"

#include <algorithm>
#include <cmath>

#include <QAbstractItemModel>
#include <QHBoxLayout>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QVBoxLayout>

#include "theme/Icons.h"

namespace orbisane::views::diagnostics {

namespace {

constexpr int kInnerSpace = 16;
constexpr qreal kCornerRadius = 8;
const QColor kCardBorder{0xE0, 0xE0, 0xE0};
const QColor kBannerBackground{0xE6, 0xF4, 0xFF};
const QColor kBannerBorder{0x91, 0xCA, 0xFF};
const QColor kBannerIcon{0x16, 0x77, 0xFF};
const QColor kHeaderBackground{0xFA, 0xFA, 0xFA};
const QColor kRule{0xEB, 0xEB, 0xEB};
const QColor kCellText{0x1F, 0x21, 0x29};
const QColor kEmptyText{0xA0, 0xA4, 0xAE};
constexpr int kCellPadding = 12;
constexpr int kEmptyTextSpace = 24;

void paintPanel(QWidget& widget, const QColor& background, const QColor& border) {
  QPainter painter(&widget);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(border);
  painter.setBrush(background);
  // Half a pixel inwards puts the one pixel wide pen on pixel centres. Without it the antialiased
  // border would be blurred and partly cut off at the widget's edge.
  painter.drawRoundedRect(QRectF(widget.rect()).adjusted(0.5, 0.5, -0.5, -0.5), kCornerRadius, kCornerRadius);
}

QLabel* plainLabel(const QString& text) {
  auto* label = new QLabel(text);
  // Keeps text that contains angle brackets from being read as rich text.
  label->setTextFormat(Qt::PlainText);
  return label;
}

// Whole units of an age in seconds, rounded to the nearest with halves away from zero.
long long roundedUnits(long long seconds, long long unit) {
  return std::llround(static_cast<double>(seconds) / static_cast<double>(unit));
}

}  // namespace

DiagnosticsCard::DiagnosticsCard(QWidget* parent) : QFrame(parent), body_(new QVBoxLayout(this)) {
  body_->setContentsMargins(kInnerSpace, kInnerSpace, kInnerSpace, kInnerSpace);
  body_->setSpacing(12);
}

void DiagnosticsCard::paintEvent(QPaintEvent*) { paintPanel(*this, Qt::white, kCardBorder); }

InfoBanner::InfoBanner(const QString& text, const QString& key, QWidget* parent)
    : QFrame(parent), text_(plainLabel(text)) {
  if (!key.isEmpty()) setObjectName(key);
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(12, 10, 12, 10);
  row->setSpacing(10);
  auto* icon = new QLabel;
  icon->setPixmap(theme::iconPixmap("info", 18, kBannerIcon, devicePixelRatioF()));
  // Keeps the icon beside the first line when the text wraps. Adding the widgets to the row also
  // makes the banner their parent.
  row->addWidget(icon, 0, Qt::AlignTop);
  text_->setWordWrap(true);
  row->addWidget(text_, 1);
}

void InfoBanner::setText(const QString& text) { text_->setText(text); }

QString InfoBanner::text() const { return text_->text(); }

void InfoBanner::paintEvent(QPaintEvent*) { paintPanel(*this, kBannerBackground, kBannerBorder); }

// The empty text is a child label outside any layout, so placeEmptyText() positions it here and on
// each resize. The fixed vertical policy ties the height to sizeHint(), which is why a change in
// the number of rows needs updateGeometry().
TableShell::TableShell(QStringList titles, const QString& emptyText, const QString& emptyKey, QWidget* parent)
    : QWidget(parent), titles_(std::move(titles)), empty_(plainLabel(emptyText)) {
  empty_->setParent(this);
  empty_->setObjectName(emptyKey);
  empty_->setAlignment(Qt::AlignCenter);
  empty_->setStyleSheet(QStringLiteral("color: %1;").arg(kEmptyText.name()));
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  placeEmptyText();
}

// While a model is set these rows are kept but not shown, as rowCount() and cellText() ask the
// model first.
void TableShell::setRows(std::vector<QStringList> rows) {
  rows_ = std::move(rows);
  laidOutRows_ = rowCount();
  empty_->setVisible(rowCount() == 0);
  updateGeometry();
  update();
}

void TableShell::setModel(const QAbstractItemModel* model) {
  // Drops all connections from the old model to this table; otherwise its changes would go on
  // triggering followModel().
  if (model_) model_->disconnect(this);
  model_ = model;
  if (model_) {
    connect(model_, &QAbstractItemModel::rowsInserted, this, &TableShell::followModel);
    connect(model_, &QAbstractItemModel::rowsRemoved, this, &TableShell::followModel);
    connect(model_, &QAbstractItemModel::modelReset, this, &TableShell::followModel);
    connect(model_, &QAbstractItemModel::dataChanged, this, &TableShell::followModel);
    connect(model_, &QAbstractItemModel::layoutChanged, this, &TableShell::followModel);
    // The table does not keep the model alive, so the pointer is cleared when the model goes and
    // rowCount() falls back to the stored rows.
    connect(model_, &QObject::destroyed, this, [this] { model_ = nullptr; });
  }
  // Called by hand because the rows a new model already holds send no signal.
  followModel();
}

// Marks the table for the next frame's paint; the layout is asked again only when the number of rows,
// and with it the height, changed.
void TableShell::followModel() {
  empty_->setVisible(rowCount() == 0);
  if (rowCount() != laidOutRows_) {
    laidOutRows_ = rowCount();
    updateGeometry();
  }
  update();
}

int TableShell::rowCount() const { return model_ ? model_->rowCount() : static_cast<int>(rows_.size()); }

void TableShell::setEmptyText(const QString& text) {
  empty_->setText(text);
  updateGeometry();
}

// A row outside the table, or a column that a short row lacks, gives an empty string, so rows may
// have fewer cells than there are titles.
QString TableShell::cellText(int row, int column) const {
  if (row < 0 || row >= rowCount()) return {};
  if (model_) return model_->index(row, column).data().toString();
  return rows_[static_cast<size_t>(row)].value(column);
}

QString TableShell::shownEmptyText() const { return rowCount() == 0 ? empty_->text() : QString(); }

QSize TableShell::sizeHint() const {
  const int body =
      rowCount() == 0 ? empty_->sizeHint().height() + 2 * kEmptyTextSpace : rowCount() * kRowHeight;
  // Three titles ask for 240 pixels and get the minimum of 320; five get 400. The extra pixel of
  // height holds the line under the last row.
  return {std::max(320, static_cast<int>(titles_.size()) * 80), kHeaderHeight + body + 1};
}

// The width may shrink to 160 pixels, but the height may not, since the table has no scrolling of
// its own.
QSize TableShell::minimumSizeHint() const { return {160, sizeHint().height()}; }

void TableShell::resizeEvent(QResizeEvent*) { placeEmptyText(); }

void TableShell::placeEmptyText() {
  empty_->setGeometry(1, kHeaderHeight + kEmptyTextSpace, std::max(0, width() - 2),
                      empty_->sizeHint().height());
  empty_->setVisible(rowCount() == 0);
}

int TableShell::columnWidth() const {
  // The 2 pixels are the left and right border. At a width of 325 with four titles a column gets
  // 323 / 4 = 80 pixels, and the 3 left over stay empty at the right.
  return titles_.isEmpty() ? width() : std::max(1, (width() - 2) / static_cast<int>(titles_.size()));
}

void TableShell::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.setPen(kCardBorder);
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
  paintHeader(painter);
  // Limits painting to the exposed rows. An area that begins in the header gives zero or less,
  // hence the lower bound of 0; with no rows, last is -1 and the loop does not run.
  const int first = std::max(0, (event->rect().top() - kHeaderHeight) / kRowHeight);
  const int last = std::min(rowCount() - 1, (event->rect().bottom() - kHeaderHeight) / kRowHeight);
  for (int row = first; row <= last; ++row) paintRow(painter, row);
}

void TableShell::paintHeader(QPainter& painter) const {
  painter.fillRect(QRect(1, 1, width() - 2, kHeaderHeight - 1), kHeaderBackground);
  // Set on the painter before the titles are shortened, so that fontMetrics() measures the
  // semi-bold letters that are drawn.
  QFont bold = font();
  bold.setWeight(QFont::DemiBold);
  painter.setFont(bold);
  painter.setPen(kCellText);
  const int cell = columnWidth();
  for (int column = 0; column < titles_.size(); ++column) {
    const QRect box(1 + column * cell + kCellPadding, 0, cell - 2 * kCellPadding, kHeaderHeight);
    painter.drawText(box, Qt::AlignVCenter | Qt::AlignLeft,
                     painter.fontMetrics().elidedText(titles_[column], Qt::ElideRight, box.width()));
  }
  painter.setPen(kCardBorder);
  painter.drawLine(1, kHeaderHeight, width() - 2, kHeaderHeight);
}

void TableShell::paintRow(QPainter& painter, int row) const {
  // The header leaves its semi-bold font on the painter, and each row leaves the rule colour as
  // the pen, so both are set anew here.
  painter.setFont(font());
  const int top = kHeaderHeight + row * kRowHeight;
  const int cell = columnWidth();
  painter.setPen(kCellText);
  for (int column = 0; column < titles_.size(); ++column) {
    const QRect box(1 + column * cell + kCellPadding, top, cell - 2 * kCellPadding, kRowHeight);
    painter.drawText(box, Qt::AlignVCenter | Qt::AlignLeft,
                     painter.fontMetrics().elidedText(cellText(row, column), Qt::ElideRight, box.width()));
  }
  painter.setPen(kRule);
  painter.drawLine(1, top + kRowHeight, width() - 2, top + kRowHeight);
}

QString formatAgo(const std::optional<QDateTime>& time, const QDateTime& now) {
  if (!time) return QStringLiteral("never");
  // A time ahead of now, as when two clocks differ, counts as age 0 and reads "just now".
  const long long age = std::max<long long>(0, time->msecsTo(now) / 1000);
  // The unit is chosen by the exact seconds and the number is rounded afterwards. So 90 seconds
  // read "2m ago", and 3599 seconds read "60m ago" rather than "1h ago".
  if (age < 60) return QStringLiteral("just now");
  if (age < 3600) return QStringLiteral("%1m ago").arg(roundedUnits(age, 60));
  if (age >= 86400) return QStringLiteral("%1d ago").arg(roundedUnits(age, 86400));
  return QStringLiteral("%1h ago").arg(roundedUnits(age, 3600));
}

}  // namespace orbisane::views::diagnostics
