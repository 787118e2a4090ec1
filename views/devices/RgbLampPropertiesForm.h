#pragma once

#include <vector>

#include "models/HueSettings.h"
#include "models/LutronSettings.h"
#include "models/ZigbeeDevice.h"
#include "views/devices/DevicePropertiesForm.h"

namespace orbisane::views::devices {

// The form of an RGB lamp: the device frame with seven protocols, a Device ID (kept under
// "groupAddress") for WiFi, MQTT, Internal and unknown protocols, the read-only Bus type echo, then one
// block by the exact protocol: the Zigbee Light picker, the Hue picker (lights only, with brightness,
// colour and colour temperature bound), the Lutron outputs, or the colour block (the switching group
// address under KNX, the data type, the graphic type, the channel addresses with the white pair for
// RGBW types only, and the external switch).
class ORBISANE_APP_EXPORT RgbLampPropertiesForm : public DevicePropertiesForm {
  Q_OBJECT
 public:
  RgbLampPropertiesForm(const SmartObject& object, const std::vector<ZigbeeDevice>& zigbeeDevices,
                        const HueSettings& hue, const LutronSettings& lutron, Change onChange,
                        forms::HelpCallback onHelp, QWidget* parent = nullptr);
};

}  // namespace orbisane::views::devices
