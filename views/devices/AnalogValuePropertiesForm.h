#pragma once

#include <memory>

#include "models/ValuePickerOptions.h"
#include "views/devices/DevicePropertiesForm.h"

namespace orbisane::views::devices {

// The form of a number read from the building and shown as text: its data source (a KNX-style group
// address with its data type, or the two-step picker of a Zigbee, Modbus or gateway value), the
// number's limits, factor, preview value and format, its text style, access control and geometry. On
// the frame of every object form; showing it writes nothing but what the picker's rule allows.
class ORBISANE_APP_EXPORT AnalogValuePropertiesForm : public DevicePropertiesForm {
  Q_OBJECT
 public:
  AnalogValuePropertiesForm(const SmartObject& object, std::shared_ptr<const ValuePickerOptions> options,
                            Change onChange, forms::HelpCallback onHelp, QWidget* parent = nullptr);
};

}  // namespace orbisane::views::devices
