#pragma once

#include <optional>
#include <string>

#include <QDialog>

#include "orbisane_app_export.h"
#include "views/utility/GateControllerPropertiesForm.h"

class QLabel;

namespace orbisane::forms {
template <class Item>
class ListForm;
}

namespace orbisane::views::utility {

// "Gates": the gate controller's gates in a list with a check or warning icon each, and every setting
// of the selected gate (control mode and the command of each button, limit switches, travel times,
// auto-close). The dialog works on its own copy of the list and hands the whole list to the request's
// callback after every change; its buttons and a click outside it only close it. Each gate keeps its
// form, and so what was typed in it, while the dialog is open; the commands of buttons its mode does
// not use stay in the gate.
class ORBISANE_APP_EXPORT GateControllerDialog : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kWidth = 980;
  static constexpr int kHeight = 700;
  static constexpr int kListWidth = 260;

  explicit GateControllerDialog(const GatesRequest& request, QWidget* parent = nullptr);
  ~GateControllerDialog() override;

  forms::ListForm<GateConfig>& list() const { return *list_; }
  std::optional<std::string> selectedId() const;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QWidget* buildListTop();
  void addFirstGateButton();
  void showCount();

  forms::ListForm<GateConfig>* list_ = nullptr;
  QLabel* count_ = nullptr;
};

}  // namespace orbisane::views::utility
