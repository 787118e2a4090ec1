/*
 * Serves two option lists as one run of rows without copying the second: the model's own choices
 * first, then the entries behind a borrowed pointer. The views' calls and the value lookup share
 * this numbering, and the held owner keeps the borrowed list alive while the model exists.
 */
#include "views/commands/ChoiceListModel.h"

#include <algorithm>

namespace orbisane::views::commands {

ChoiceListModel::ChoiceListModel(OptionList choices, const OptionList* more,
                                 std::shared_ptr<const void> owner, QObject* parent)
    : QAbstractListModel(parent), choices_(std::move(choices)), more_(more), owner_(std::move(owner)) {}

int ChoiceListModel::rowCount(const QModelIndex& parent) const {
  if (parent.isValid()) return 0;
  return static_cast<int>(choices_.size() + (more_ ? more_->size() : 0));
}

const std::pair<std::string, std::string>& ChoiceListModel::entry(std::size_t row) const {
  // The row must be below rowCount(), as nothing is checked here. With 3 own choices, row 4 reads
  // entry 1 of the further list.
  return row < choices_.size() ? choices_[row] : (*more_)[row - choices_.size()];
}

QVariant ChoiceListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const auto& [value, shown] = entry(static_cast<std::size_t>(index.row()));
  if (role == Qt::DisplayRole || role == Qt::EditRole) return QString::fromStdString(shown);
  if (role == Qt::UserRole) return QString::fromStdString(value);
  return {};
}

int ChoiceListModel::rowOf(const std::string& value) const {
  const auto matches = [&](const auto& choice) { return choice.first == value; };
  const auto own = std::find_if(choices_.begin(), choices_.end(), matches);
  if (own != choices_.end()) return static_cast<int>(own - choices_.begin());
  if (!more_) return -1;
  const auto further = std::find_if(more_->begin(), more_->end(), matches);
  // Own choices win over further ones with the same value. With 2 own choices, a match at further
  // entry 3 gives row 5.
  return further == more_->end() ? -1 : static_cast<int>(choices_.size() + (further - more_->begin()));
}

}  // namespace orbisane::views::commands
