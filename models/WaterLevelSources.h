#pragma once

#include <vector>

#include "models/ModbusDevice.h"
#include "models/OptionList.h"
#include "models/ZigbeeDevice.h"

namespace orbisane {

// The values a tank's water level may be read from: the configured Modbus datapoints, then the
// configured Zigbee device values, one entry per value id (with "system:") at the place of its first
// offer with the label of its last. Labels only, without their group.
OptionList waterLevelSourceOptions(const std::vector<ModbusDevice>& modbusDevices,
                                   const std::vector<ZigbeeDevice>& zigbeeDevices);

}  // namespace orbisane
