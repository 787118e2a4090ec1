#pragma once

#include <optional>
#include <string>

#include <QDialog>

#include "orbisane_app_export.h"
#include "views/utility/WaterTankPumpControlPropertiesForm.h"

namespace orbisane::forms {
template <class Item>
class ListForm;
}

namespace orbisane::views::utility {

// "Water Tanks Editor": the tanks in a list with add, clone, remove and move, and the selected
// tank's details (name, water-level source, measures with the capacity they give, pump addresses and
// thresholds, its switch). The dialog works on its own copy of the list and hands the whole list to
// the request's callback after every change; its buttons only close it. Each tank keeps its form, and
// so what was typed in it, while the dialog is open.
class ORBISANE_APP_EXPORT TanksDialog : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kWidth = 900;
  static constexpr int kHeight = 680;
  static constexpr int kListWidth = 280;

  explicit TanksDialog(const TanksRequest& request, QWidget* parent = nullptr);
  ~TanksDialog() override;

  forms::ListForm<Tank>& list() const { return *list_; }
  std::optional<std::string> selectedId() const;

 private:
  QWidget* buildFooter();
  void addFirstTankButton();

  forms::ListForm<Tank>* list_ = nullptr;
};

}  // namespace orbisane::views::utility
