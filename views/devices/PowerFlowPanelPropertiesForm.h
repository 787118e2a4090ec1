#pragma once

#include "models/OptionList.h"
#include "views/devices/DashboardPropertiesForm.h"

namespace orbisane::views::devices {

// The form of a power-flow panel: Label, Access Control, the four live sources (Production, Consuming,
// From grid, To grid) over the generic solar panel's choices, the unit of the mapped values, the view
// and the four typed preview numbers, and Geometry. A source picked again sends nothing, "Not mapped"
// removes the binding, and a bound id that is not offered shows as "<id> (not found)" and stays.
// Showing it writes nothing.
class ORBISANE_APP_EXPORT PowerFlowPanelPropertiesForm : public DashboardPropertiesForm {
  Q_OBJECT
 public:
  PowerFlowPanelPropertiesForm(const SmartObject& object, const OptionList& sources, Change onChange,
                               forms::HelpCallback onHelp, QWidget* parent = nullptr);
};

}  // namespace orbisane::views::devices
