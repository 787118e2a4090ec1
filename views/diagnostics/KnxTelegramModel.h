#pragma once

#include <deque>
#include <vector>

#include <QAbstractTableModel>
#include <QStringList>

#include "models/KnxTelegram.h"
#include "orbisane_app_export.h"

namespace orbisane::views::diagnostics {

// The telegrams of the KNX tab as table rows, newest first, one column per field from "Time" to
// "Value". It holds at most kMaxRows: telegrams beyond them are the oldest and are dropped.
class ORBISANE_APP_EXPORT KnxTelegramModel : public QAbstractTableModel {
 public:
  static constexpr int kMaxRows = 500;

  explicit KnxTelegramModel(QObject* parent = nullptr);

  static const QStringList& columnTitles();
  // The text of one column of a telegram: the receive time as HH:mm:ss, the direction, service,
  // source, destination, datapoint type (empty when none) and value.
  static QString cellText(const KnxTelegram& telegram, int column);

  // Puts the telegrams, given in the order they arrived, in front of the rows in one insertion; the
  // last of them becomes the first row.
  void addArrived(std::vector<KnxTelegram> arrived);
  void clear();
  const std::deque<KnxTelegram>& telegrams() const { return telegrams_; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

 private:
  void dropOldest(int count);

  std::deque<KnxTelegram> telegrams_;
};

}  // namespace orbisane::views::diagnostics
