#pragma once

#include <memory>

#include "models/FieldBindings.h"
#include "views/devices/DashboardPropertiesForm.h"

namespace orbisane::views::devices {

// The form of the AC panel: beside the AC Manager's own units, which the panel always shows, a list of
// additional units of its own ("additionalUnits"), each with a name, a location and its five readings
// (on/off, mode, setpoint, room temperature, fan volume) bound to any gateway value. Showing it writes
// nothing.
class ORBISANE_APP_EXPORT AcPanelPropertiesForm : public DashboardPropertiesForm {
  Q_OBJECT
 public:
  // unitOptions: the readings' choices (customFieldBindingOptions led by the AC Manager's values).
  AcPanelPropertiesForm(const SmartObject& object, std::shared_ptr<const BindingOptionMap> unitOptions,
                        Change onChange, forms::HelpCallback onHelp, QWidget* parent = nullptr);
};

}  // namespace orbisane::views::devices
