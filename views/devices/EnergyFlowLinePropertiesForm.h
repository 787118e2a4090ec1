#pragma once

#include "models/OptionList.h"
#include "views/devices/DashboardPropertiesForm.h"

namespace orbisane::views::devices {

// The form of an animated energy-flow line: where its driving value comes from (a KNX group address
// with its data type, or a gateway value), its box, path, look and animation, and the preview value that
// drives it on the canvas. Rows that a shape or a style hides read the object when they first appear.
// Showing it writes nothing but the one rule of the shared drop-down: a System Value that is empty
// stores the first value once its row is drawn.
class ORBISANE_APP_EXPORT EnergyFlowLinePropertiesForm : public DashboardPropertiesForm {
  Q_OBJECT
 public:
  // systemValues: the System Value's options (energyFlowLineSystemObjectPickerOptions).
  EnergyFlowLinePropertiesForm(const SmartObject& object, const OptionList& systemValues, Change onChange,
                               forms::HelpCallback onHelp, QWidget* parent = nullptr);
};

}  // namespace orbisane::views::devices
