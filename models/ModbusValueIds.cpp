/*
 * Derives the ids of Modbus datapoints and commands, and tests whether a device uses ids from a
 * given set. A stored id wins; otherwise both kinds go through one helper that joins prefix,
 * device slug and item slug. The collecting and testing functions build on the same two
 * derivations, so a comparison covers ids that were never stored.
 */
#include "models/ModbusValueIds.h"

#include <algorithm>

#include "utils/Slug.h"

namespace orbisane {

namespace {
// With both names empty and slave id 5, a datapoint gets "modbus:device_5.value". The slave id
// enters only through that fallback, so devices of the same name share the device part whatever
// their slave ids.
std::string referenceId(std::string_view prefix, std::string_view itemName, std::string_view itemFallback,
                        std::string_view deviceName, std::int64_t slaveId) {
  const std::string deviceFallback = "device_" + std::to_string(slaveId);
  return std::string(prefix) + slug(deviceName, deviceFallback) + "." + slug(itemName, itemFallback);
}
}  // namespace

std::string modbusDatapointValueId(std::string_view datapointName, std::string_view deviceName,
                                   std::int64_t slaveId, std::string_view existingValueId) {
  if (!existingValueId.empty()) return std::string(existingValueId);
  return referenceId("modbus:", datapointName, "value", deviceName, slaveId);
}

std::string modbusCommandId(std::string_view commandName, std::string_view deviceName, std::int64_t slaveId,
                            std::string_view existingCommandId) {
  if (!existingCommandId.empty()) return std::string(existingCommandId);
  return referenceId("modbus-command:", commandName, "command", deviceName, slaveId);
}

// The pointers must not be null. Equal ids collapse into one entry, so the set cannot tell how
// many devices use an id.
std::set<std::string> modbusIdsInUse(const std::vector<const std::vector<ModbusDevice>*>& deviceLists) {
  std::set<std::string> ids;
  for (const std::vector<ModbusDevice>* devices : deviceLists) {
    for (const ModbusDevice& device : *devices) {
      for (const ModbusDatapoint& point : device.datapoints()) {
        ids.insert(modbusDatapointValueId(point.name(), device.name(), device.slaveId(), point.valueId()));
      }
      for (const ModbusCommand& command : device.commands()) {
        ids.insert(modbusCommandId(command.name(), device.name(), device.slaveId(), command.commandId()));
      }
    }
  }
  return ids;
}

bool modbusDeviceUsesAny(const ModbusDevice& device, const std::set<std::string>& idsInUse) {
  // Wrapped as a list of one, so that the ids come from the same code as the set they are compared
  // with.
  const std::vector<ModbusDevice> itself{device};
  const std::set<std::string> ids = modbusIdsInUse({&itself});
  return std::any_of(ids.begin(), ids.end(), [&](const std::string& id) { return idsInUse.contains(id); });
}

}  // namespace orbisane
