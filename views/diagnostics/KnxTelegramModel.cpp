/*
 * Keeps received KNX telegrams in a deque with the newest at the front, so a row number is a
 * position in the deque. addArrived first drops old rows from the back, then inserts the new batch
 * at row 0. The begin and end calls around each change keep attached views in step with the data.
 */
#include "views/diagnostics/KnxTelegramModel.h"

#include <algorithm>
#include <chrono>

#include <QDateTime>

namespace orbisane::views::diagnostics {

namespace {

// fromMSecsSinceEpoch gives local time, so the text follows the PC's time zone.
QString timeText(std::chrono::system_clock::time_point time) {
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count();
  return QDateTime::fromMSecsSinceEpoch(ms).toString(QStringLiteral("HH:mm:ss"));
}

}  // namespace

KnxTelegramModel::KnxTelegramModel(QObject* parent) : QAbstractTableModel(parent) {}

const QStringList& KnxTelegramModel::columnTitles() {
  static const QStringList titles = {"Time", "Direction", "Event", "Source", "Destination", "DPT", "Value"};
  return titles;
}

// The case numbers are positions in columnTitles(), so both must change together.
QString KnxTelegramModel::cellText(const KnxTelegram& telegram, int column) {
  switch (column) {
    case 0: return timeText(telegram.time);
    case 1: return QString::fromStdString(telegram.direction);
    case 2: return QString::fromStdString(telegram.service);
    case 3: return QString::fromStdString(telegram.source);
    case 4: return QString::fromStdString(telegram.destination);
    case 5: return QString::fromStdString(telegram.dpt.value_or(""));
    case 6: return QString::fromStdString(telegram.value);
    default: return {};
  }
}

void KnxTelegramModel::addArrived(std::vector<KnxTelegram> arrived) {
  // Only the newest kMaxRows of them can be shown.
  const auto kept = std::min(arrived.size(), std::size_t{kMaxRows});
  if (kept == 0) return;
  const int count = static_cast<int>(kept);
  // Room is made first, so the rows stay within kMaxRows throughout: with 490 rows and 30
  // arrivals, 490 + 30 - 500 = 20 rows go, and 470 + 30 gives 500.
  dropOldest(rowCount() + count - kMaxRows);
  beginInsertRows({}, 0, count - 1);
  // Pushing from older to newer leaves the last arrival at row 0; starting at end() - count skips
  // the older part of a batch larger than kMaxRows.
  for (auto it = arrived.end() - count; it != arrived.end(); ++it) telegrams_.push_front(std::move(*it));
  endInsertRows();
}

void KnxTelegramModel::dropOldest(int count) {
  // Zero or a negative count means that the new rows fit without dropping any.
  if (count <= 0) return;
  beginRemoveRows({}, rowCount() - count, rowCount() - 1);
  telegrams_.erase(telegrams_.end() - count, telegrams_.end());
  endRemoveRows();
}

void KnxTelegramModel::clear() {
  if (telegrams_.empty()) return;
  beginResetModel();
  telegrams_.clear();
  endResetModel();
}

int KnxTelegramModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(telegrams_.size());
}

int KnxTelegramModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(columnTitles().size());
}

QVariant KnxTelegramModel::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount()) return {};
  return cellText(telegrams_[static_cast<std::size_t>(index.row())], index.column());
}

QVariant KnxTelegramModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole || orientation != Qt::Horizontal) return {};
  return columnTitles().value(section);
}

}  // namespace orbisane::views::diagnostics
