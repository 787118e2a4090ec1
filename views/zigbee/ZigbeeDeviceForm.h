#pragma once

#include <string>

#include "models/ZigbeeDevice.h"
#include "orbisane_app_export.h"
#include "views/forms/FormTable.h"

namespace orbisane::views::zigbee {

// The form of one paired Zigbee device: name (its value ids made anew on every keystroke), enabled,
// IEEE address and kind, then a section per function of its kind (left out where the gateway learned
// the function), the switch's second and extra gangs, and the learned functions. Each section holds
// "Send to KNX" and, while it is on, the KNX group address, stored as typed. Its fields are named
// "zigbee-device-" and the field's name ("zigbee-device-name", "zigbee-device-onoff-ga").
ORBISANE_APP_EXPORT const forms::FormTable<ZigbeeDevice>& zigbeeDeviceForm();

// The instance part of the form's key: the device's id and kind, so that another device, or another
// kind of the same device, fills the form anew while edits of one device keep its fields as typed.
ORBISANE_APP_EXPORT std::string zigbeeDeviceFormInstance(const ZigbeeDevice& device);

}  // namespace orbisane::views::zigbee
