#pragma once

#include "views/devices/DevicePropertiesForm.h"

namespace orbisane::views::devices {

// The form of a weather tile: the label and whether it is shown, the temperature unit, whether details are
// shown, and the geometry. On the frame of every object form; showing it writes nothing.
class ORBISANE_APP_EXPORT WeatherPropertiesForm : public DevicePropertiesForm {
  Q_OBJECT
 public:
  WeatherPropertiesForm(const SmartObject& object, Change onChange, forms::HelpCallback onHelp,
                        QWidget* parent = nullptr);
};

}  // namespace orbisane::views::devices
