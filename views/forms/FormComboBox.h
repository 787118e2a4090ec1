#pragma once

#include "orbisane_app_export.h"

#include <QComboBox>

namespace orbisane::forms {

// The drop-down of a form. It is as wide as a few letters and an icon, whatever it lists, like a combo
// box that adjusts to its minimum contents length, and its list is made only when it first opens: the
// list of a combo box costs more to make than all the rest of it, and a form makes many drop-downs.
class ORBISANE_APP_EXPORT FormComboBox : public QComboBox {
 public:
  static constexpr int kMinimumLetters = 4;

  explicit FormComboBox(QWidget* parent = nullptr);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
  void showPopup() override;
};

}  // namespace orbisane::forms
