#pragma once

#include "orbisane_app_export.h"

#include <QComboBox>

#include <vector>

#include "views/forms/FormTable.h"

namespace orbisane::forms {

// The drop-down of a form. It is as wide as a few letters and an icon, whatever it lists, like a combo
// box that adjusts to its minimum contents length, and its list is made only when it first opens: the
// list of a combo box costs more to make than all the rest of it, and a form makes many drop-downs.
// Each entry carries the value of its option, also as its item data (the value's JSON text).
class ORBISANE_APP_EXPORT FormComboBox : public QComboBox {
 public:
  static constexpr int kMinimumLetters = 4;

  explicit FormComboBox(QWidget* parent = nullptr);

  // Shows these entries, in one insertion, with the one at `shown` current (the first when none).
  void list(std::vector<Option> entries, int shown);
  const std::vector<Option>& entries() const { return entries_; }
  // The value the entry at the index carries; null for none.
  Json valueAt(int index) const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
  void showPopup() override;

 private:
  std::vector<Option> entries_;
};

}  // namespace orbisane::forms
