#pragma once

#include "models/HueSettings.h"
#include "models/LutronSettings.h"
#include "views/devices/DevicePropertiesForm.h"

namespace orbisane::views::devices {

// The form of a dimmer light: the device frame with a Dim Image, the protocol block (the on/off group
// address under KNX, Zigbee, the Hue picker binding the brightness, the Lutron outputs, a device id for
// the other protocols), then Use Popup, the four KNX feedback, dimming and value addresses, Time
// Schedule and the voice command phrase, shown under every protocol.
class ORBISANE_APP_EXPORT DimmerLightPropertiesForm : public DevicePropertiesForm {
  Q_OBJECT
 public:
  DimmerLightPropertiesForm(const SmartObject& object, const HueSettings& hue, const LutronSettings& lutron,
                            Change onChange, forms::HelpCallback onHelp, QWidget* parent = nullptr);
};

}  // namespace orbisane::views::devices
