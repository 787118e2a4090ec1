#pragma once

#include "orbisane_app_export.h"
#include "views/energy/PowerFlowManagerPropertiesForm.h"
#include "views/forms/ListDialog.h"

namespace orbisane::views::energy {

// "Managed Loads": the power flow manager's loads in a list with add and remove, and the selected
// load's form. The dialog works on its own copy of the list and hands the whole list to the request's
// callback after every change; its buttons and a click outside it only close it. Each load keeps its
// form, and so what was typed in it, while the dialog is open.
class ORBISANE_APP_EXPORT PowerFlowLoadsDialog : public forms::ListDialog<LoadItem> {
  Q_OBJECT
 public:
  explicit PowerFlowLoadsDialog(const PowerFlowLoadsRequest& request, QWidget* parent = nullptr);
};

}  // namespace orbisane::views::energy
