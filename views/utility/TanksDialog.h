#pragma once

#include "orbisane_app_export.h"
#include "views/forms/ListDialog.h"
#include "views/utility/WaterTankPumpControlPropertiesForm.h"

namespace orbisane::views::utility {

// "Water Tanks Editor": the tanks in a list with add, clone, remove and move, and the selected
// tank's details (name, water-level source, measures with the capacity they give, pump addresses and
// thresholds, its switch). The dialog works on its own copy of the list and hands the whole list to
// the request's callback after every change; its buttons only close it. Each tank keeps its form, and
// so what was typed in it, while the dialog is open.
class ORBISANE_APP_EXPORT TanksDialog : public forms::ListDialog<Tank> {
  Q_OBJECT
 public:
  explicit TanksDialog(const TanksRequest& request, QWidget* parent = nullptr);
};

}  // namespace orbisane::views::utility
