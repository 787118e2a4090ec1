#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "models/ModbusDevice.h"

namespace orbisane {

// The register count of a datapoint of that data type: at least 2 for "uint32", "int32" and
// "float32" and 1 for any other type (also for none or a count below 1), at most 64. Applied when a
// datapoint is built from a profile or its data type changes, never on reading.
int normalizeModbusRegisterCount(std::string_view dataType, std::optional<int> count);

// The id and text of every choice of a picker of Modbus write actions, in order: first the empty id
// ("Select a datapoint", or "Select a command" with `commands`), then per device either its writable
// datapoints (by value id) or its commands (by command id). A repeated id takes the later text in the
// earlier place.
std::vector<std::pair<std::string, std::string>> modbusActionOptions(const std::vector<ModbusDevice>& devices,
                                                                     bool commands);

// A copy of the device to append to its list: named "<name> Copy" (or " Copy 2", " Copy 3", … while
// taken in the list, or while a value or command id made afresh from the name is used by a device of
// the list or is among idsInUse, the ids of the project's other Modbus interfaces), with new ids.
ModbusDevice cloneModbusDevice(const ModbusDevice& device, const std::vector<ModbusDevice>& devices,
                               const std::set<std::string>& idsInUse = {});

// The datapoint and command that the devices dialog appends to a device: "Datapoint-" + k and
// "Command-" + k, k the lowest number from 1 up whose derived id is neither on the device nor among
// idsInUse (all Modbus interfaces of the project). A new datapoint reads a holding register as
// "uint16". A new command writes the registers 0x2000 and on with function 16, the values
// "0x6B2F, 0x1111"; a device's first command is named "Generator command" (unless its command id is
// taken in the project).
ModbusDatapoint newModbusDatapoint(const ModbusDevice& device, const std::set<std::string>& idsInUse);
ModbusCommand newModbusCommand(const ModbusDevice& device, const std::set<std::string>& idsInUse);

}  // namespace orbisane
