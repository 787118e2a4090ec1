#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "models/ModbusDevice.h"

namespace orbisane {

// The value id under which the gateway publishes a datapoint: the existing id when it is not empty,
// else "modbus:" + the slug of the device name (fallback "device_" + slave id) + "." + the slug of the
// datapoint name (fallback "value"). Both slugs are the shared slug rule of the tool.
std::string modbusDatapointValueId(std::string_view datapointName, std::string_view deviceName,
                                   std::int64_t slaveId, std::string_view existingValueId = {});

// The command id by which the project triggers a command: the same rule with "modbus-command:" and
// the fallback "command".
std::string modbusCommandId(std::string_view commandName, std::string_view deviceName, std::int64_t slaveId,
                            std::string_view existingCommandId = {});

// The value and command ids that the devices use: each stored id, or the one derived from the names
// where the stored id is empty.
std::set<std::string> modbusIdsInUse(const std::vector<const std::vector<ModbusDevice>*>& deviceLists);

// Whether one of the device's value or command ids (as modbusIdsInUse gives them) is among idsInUse.
bool modbusDeviceUsesAny(const ModbusDevice& device, const std::set<std::string>& idsInUse);

}  // namespace orbisane
