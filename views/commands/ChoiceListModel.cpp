#include "views/commands/ChoiceListModel.h"

#include <algorithm>
#include <utility>

namespace orbisane::views::commands {

ChoiceListModel::ChoiceListModel(OptionList choices, QObject* parent)
    : QAbstractListModel(parent), choices_(std::move(choices)) {}

int ChoiceListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(choices_.size());
}

QVariant ChoiceListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const auto& [value, shown] = choices_[static_cast<std::size_t>(index.row())];
  if (role == Qt::DisplayRole || role == Qt::EditRole) return QString::fromStdString(shown);
  if (role == Qt::UserRole) return QString::fromStdString(value);
  return {};
}

int ChoiceListModel::rowOf(const std::string& value) const {
  const auto found = std::find_if(choices_.begin(), choices_.end(),
                                  [&](const auto& choice) { return choice.first == value; });
  return found == choices_.end() ? -1 : static_cast<int>(found - choices_.begin());
}

}  // namespace orbisane::views::commands
