#pragma once

#include <memory>
#include <string>
#include <utility>

#include <QAbstractListModel>

#include "models/OptionList.h"

namespace orbisane::views::commands {

// The entries of a parameter drop-down as a model: each choice's shown text, and its stored value under
// Qt::UserRole. Made once per list of choices, so that a list of every object of a large project is
// handed to its drop-down whole rather than entry by entry.
class ChoiceListModel : public QAbstractListModel {
 public:
  // The choices, then the entries of `more` (none: nothing more), which owner keeps alive.
  ChoiceListModel(OptionList choices, const OptionList* more, std::shared_ptr<const void> owner,
                  QObject* parent);

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;

  // The row of the first choice with the value; -1 when none has it.
  int rowOf(const std::string& value) const;

 private:
  const std::pair<std::string, std::string>& entry(std::size_t row) const;

  OptionList choices_;
  const OptionList* more_ = nullptr;
  std::shared_ptr<const void> owner_;
};

}  // namespace orbisane::views::commands
