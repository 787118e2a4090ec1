#pragma once

#include "orbisane_app_export.h"
#include "views/energy/AcManagerPropertiesForm.h"
#include "views/forms/ListDialog.h"

namespace orbisane::views::energy {

// "Indoor Units Editor": the AC manager's indoor units in a list with add, clone, remove and moves,
// and the selected unit's name, location, group, unit and address. The groups offered follow the make
// of the gateway. The dialog works on its own copy of the list and hands the whole list to the
// request's callback after every change; its close icon and buttons only close it. Each unit keeps its
// form, and so what was typed in it, while the dialog is open.
class ORBISANE_APP_EXPORT AcUnitsDialog : public forms::ListDialog<AcUnit> {
  Q_OBJECT
 public:
  explicit AcUnitsDialog(const AcUnitsRequest& request, QWidget* parent = nullptr);
};

}  // namespace orbisane::views::energy
