#pragma once

#include <string_view>

namespace orbisane {

// What a Zigbee device is; it chooses which of the device's functions the system uses.
enum class ZigbeeDeviceKind { switchKind, rgbLight, motionSensor, tempHumiditySensor };

// "switch", "rgb-light", "motion-sensor", "temp-humidity-sensor".
std::string_view optionJsonText(ZigbeeDeviceKind kind);
// The kind of a JSON text; any other text gives the fallback.
ZigbeeDeviceKind optionFromJsonText(std::string_view text, ZigbeeDeviceKind fallback);

}  // namespace orbisane
