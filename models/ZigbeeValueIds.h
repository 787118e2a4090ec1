#pragma once

#include <string>
#include <string_view>

namespace orbisane {

// Ids of the Zigbee devices, gangs and learned functions: the prefix ("zigbee-device",
// "zigbee-gang", "zigbee-function-binding"), "-", the time in microseconds, "-" and a counter that
// the three share and no other id uses.
std::string newZigbeeDeviceId();
std::string newZigbeeGangId();
std::string newZigbeeFunctionBindingId();

// The device part of a Zigbee value id: the trimmed, lower-cased name with every run of characters
// outside a to z and 0 to 9 turned into one "-" and hyphens at both ends removed ("device" when
// nothing is left), "_" and the last 8 characters of the id (the whole id when shorter).
// "Living Room #2" with an id ending in 23456-12 gives "living-room-2_23456-12".
std::string deviceValueSlug(std::string_view name, std::string_view id);

// "zigbee:" + slug + "." + function ("onOff", "brightness", ... or a learned function's name).
std::string zigbeeValueId(std::string_view slug, std::string_view function);

// The value id of the extra gang with the given gang number (3 for the first): "zigbee:" + slug +
// ".onOff" + number.
std::string zigbeeGangValueId(std::string_view slug, int gangNumber);

}  // namespace orbisane
