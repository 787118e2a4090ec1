#pragma once

#include <optional>
#include <string>

#include <QDialog>

#include "orbisane_app_export.h"
#include "views/energy/PowerFlowManagerPropertiesForm.h"

namespace orbisane::forms {
template <class Item>
class ListForm;
}

namespace orbisane::views::energy {

// "Managed Loads": the power flow manager's loads in a list with add and remove, and the selected
// load's form. The dialog works on its own copy of the list and hands the whole list to the request's
// callback after every change; its buttons and a click outside it only close it. Each load keeps its
// form, and so what was typed in it, while the dialog is open.
class ORBISANE_APP_EXPORT PowerFlowLoadsDialog : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kWidth = 920;
  static constexpr int kHeight = 640;
  static constexpr int kListWidth = 300;

  explicit PowerFlowLoadsDialog(const PowerFlowLoadsRequest& request, QWidget* parent = nullptr);
  ~PowerFlowLoadsDialog() override;

  forms::ListForm<LoadItem>& list() const { return *list_; }
  std::optional<std::string> selectedId() const;

 private:
  QWidget* buildFooter();
  void addFirstLoadButton();

  forms::ListForm<LoadItem>* list_ = nullptr;
};

}  // namespace orbisane::views::energy
