#pragma once

#include <string>

#include <QAbstractListModel>

#include "models/OptionList.h"

namespace orbisane::views::commands {

// The entries of a parameter drop-down as a model: each choice's shown text, and its stored value under
// Qt::UserRole. Made once per list of choices, so that a list of every object of a large project is
// handed to its drop-down whole rather than entry by entry.
class ChoiceListModel : public QAbstractListModel {
 public:
  ChoiceListModel(OptionList choices, QObject* parent);

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;

  // The row of the first choice with the value; -1 when none has it.
  int rowOf(const std::string& value) const;
  const std::string& valueAt(int row) const { return choices_[static_cast<std::size_t>(row)].first; }

 private:
  OptionList choices_;
};

}  // namespace orbisane::views::commands
