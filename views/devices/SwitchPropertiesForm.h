#pragma once

#include "models/HueSettings.h"
#include "models/LutronSettings.h"
#include "views/devices/DevicePropertiesForm.h"

namespace orbisane::views::devices {

// The form of a switch, and of every object type without a form of its own (which keeps its type and
// gains only the keys the user edits): the device frame with the switching type, Use Popup, Time
// Schedule, the protocol block (KNX group and feedback addresses, Zigbee, the Hue and Lutron pickers,
// a device id for the other protocols) and the voice command phrase.
class ORBISANE_APP_EXPORT SwitchPropertiesForm : public DevicePropertiesForm {
  Q_OBJECT
 public:
  SwitchPropertiesForm(const SmartObject& object, const HueSettings& hue, const LutronSettings& lutron,
                       Change onChange, forms::HelpCallback onHelp, QWidget* parent = nullptr);
};

}  // namespace orbisane::views::devices
