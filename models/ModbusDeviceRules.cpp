/*
 * Holds the rules for adding, copying and offering Modbus devices, datapoints and commands so that
 * their value and command ids stay distinct. New names are found by trial: a candidate name is
 * turned into the id it would give, and the next number is tried while that id is in use. Callers
 * supply the ids used elsewhere in the project, and the functions here add those of the device or
 * list at hand. The id is always derived from the very name that is stored, so the two agree.
 */
#include "models/ModbusDeviceRules.h"

#include <algorithm>
#include <functional>

#include "models/ModbusValueIds.h"

namespace orbisane {

namespace {
constexpr int kMaxRegisterCount = 64;

// The comparison is exact, so any other spelling, such as "Float32", counts as a type of one
// register.
bool isThirtyTwoBit(std::string_view dataType) {
  return dataType == "uint32" || dataType == "int32" || dataType == "float32";
}

void setOption(std::vector<std::pair<std::string, std::string>>& options, std::string id, std::string text) {
  // Searches by id so that a picker never holds one id twice; the entry keeps its place and only
  // its text changes.
  const auto same =
      std::find_if(options.begin(), options.end(), [&](const auto& o) { return o.first == id; });
  if (same != options.end()) {
    same->second = std::move(text);
  } else {
    options.emplace_back(std::move(id), std::move(text));
  }
}

// The device under the new name, with new ids for its datapoints and commands and their value and
// command ids made afresh from that name.
ModbusDevice renamedWithFreshIds(const ModbusDevice& device, const std::string& name) {
  // The new name goes in first, because the ids below are derived from the copy's name and not
  // from the original's.
  const ModbusDevice copy = device.with(&ModbusDevice::name, name);
  std::vector<ModbusDatapoint> points = copy.datapoints();
  for (ModbusDatapoint& point : points) {
    point = point.with(&ModbusDatapoint::id, newModbusId())
                .with(&ModbusDatapoint::valueId,
                      modbusDatapointValueId(point.name(), copy.name(), copy.slaveId()));
  }
  std::vector<ModbusCommand> commands = copy.commands();
  for (ModbusCommand& command : commands) {
    command =
        command.with(&ModbusCommand::id, newModbusId())
            .with(&ModbusCommand::commandId, modbusCommandId(command.name(), copy.name(), copy.slaveId()));
  }
  return copy.with(&ModbusDevice::datapoints, std::move(points))
      .with(&ModbusDevice::commands, std::move(commands));
}

// "<stem>" + k for the lowest k from 1 up whose id (by idOf) is used neither in the project nor on
// the device itself, so that a number left free by a removal is taken again.
std::string firstFreeName(std::string_view stem, const ModbusDevice& device,
                          const std::set<std::string>& idsInUse,
                          const std::function<std::string(const std::string&)>& idOf) {
  // The device is wrapped in a list of one because modbusIdsInUse takes pointers to device lists;
  // the list must outlive that call.
  const std::vector<ModbusDevice> itself{device};
  const std::set<std::string> onDevice = modbusIdsInUse({&itself});
  // With the ids of "Datapoint-1" and "Datapoint-3" in use, k = 2 is returned. The loop relies on
  // idOf giving different ids for different numbers.
  for (int k = 1;; ++k) {
    std::string name = std::string(stem) + std::to_string(k);
    const std::string id = idOf(name);
    if (!idsInUse.contains(id) && !onDevice.contains(id)) return name;
  }
}
}  // namespace

int normalizeModbusRegisterCount(std::string_view dataType, std::optional<int> count) {
  const int minimum = isThirtyTwoBit(dataType) ? 2 : 1;
  // A count below 1 is treated like a missing one. So "int32" with 0 gives 2, "uint32" with 1 is
  // raised to 2, and "uint16" with 100 is cut to 64.
  const int value = count && *count >= 1 ? *count : minimum;
  return std::clamp(value, minimum, kMaxRegisterCount);
}

std::vector<std::pair<std::string, std::string>> modbusActionOptions(const std::vector<ModbusDevice>& devices,
                                                                     bool commands) {
  std::vector<std::pair<std::string, std::string>> options;
  options.emplace_back("", commands ? "Select a command" : "Select a datapoint");
  for (const ModbusDevice& device : devices) {
    // A nameless device with slave id 7 is shown as "Device 7"; the ids below still use the empty
    // name.
    const std::string label =
        device.name().empty() ? "Device " + std::to_string(device.slaveId()) : device.name();
    if (commands) {
      for (const ModbusCommand& command : device.commands()) {
        setOption(options,
                  modbusCommandId(command.name(), device.name(), device.slaveId(), command.commandId()),
                  label + " - " + (command.name().empty() ? "Command" : command.name()));
      }
      continue;
    }
    for (const ModbusDatapoint& point : device.datapoints()) {
      // Only the exact text "none" hides a datapoint; an empty write function still lists it.
      if (point.writeFunction() == "none") continue;
      setOption(options,
                modbusDatapointValueId(point.name(), device.name(), device.slaveId(), point.valueId()),
                label + " - " + (point.name().empty() ? "Datapoint" : point.name()) + " (write function " +
                    point.writeFunction() + ")");
    }
  }
  return options;
}

ModbusDevice cloneModbusDevice(const ModbusDevice& device, const std::vector<ModbusDevice>& devices,
                               const std::set<std::string>& idsInUse) {
  // The copy needs its own id, since the energy managers refer to a device by id.
  const ModbusDevice source = ModbusDevice::fromJson(device.toJson()).with(&ModbusDevice::id, newModbusId());
  std::set<std::string> used = idsInUse;
  // Includes the ids of the list itself, which also covers the original when it is in there.
  used.merge(modbusIdsInUse({&devices}));
  const auto taken = [&](const std::string& candidate) {
    return std::any_of(devices.begin(), devices.end(),
                       [&](const ModbusDevice& d) { return d.name() == candidate; });
  };
  // A name whose fresh value or command ids another device already has (its name differs only in case
  // or separators, or it is on another interface) is passed over like a name in the list.
  for (int n = 1;; ++n) {
    const std::string name = device.name() + " Copy" + (n == 1 ? std::string() : " " + std::to_string(n));
    // Names are compared separately because a device without datapoints and commands has no value
    // or command ids that could clash. With "Pump Copy" in the list, a copy of "Pump" becomes
    // "Pump Copy 2".
    if (taken(name)) continue;
    const ModbusDevice copy = renamedWithFreshIds(source, name);
    if (!modbusDeviceUsesAny(copy, used)) return copy;
  }
}

ModbusDatapoint newModbusDatapoint(const ModbusDevice& device, const std::set<std::string>& idsInUse) {
  // The same function serves the search and the stored value id, so the id found free is the one
  // the datapoint gets.
  const auto valueIdOf = [&](const std::string& name) {
    return modbusDatapointValueId(name, device.name(), device.slaveId());
  };
  const std::string name = firstFreeName("Datapoint-", device, idsInUse, valueIdOf);
  return ModbusDatapoint{}
      .with(&ModbusDatapoint::id, newModbusId())
      .with(&ModbusDatapoint::name, name)
      .with(&ModbusDatapoint::valueId, valueIdOf(name));
}

ModbusCommand newModbusCommand(const ModbusDevice& device, const std::set<std::string>& idsInUse) {
  const auto commandIdOf = [&](const std::string& name) {
    return modbusCommandId(name, device.name(), device.slaveId());
  };
  std::string name = "Generator command";
  // The fixed name is used only while the device has no commands and the id is free. The next
  // command after it is "Command-1", not "Command-2", as the search starts at 1.
  if (!device.commands().empty() || idsInUse.contains(commandIdOf(name)))
    name = firstFreeName("Command-", device, idsInUse, commandIdOf);
  return ModbusCommand{}
      .with(&ModbusCommand::id, newModbusId())
      .with(&ModbusCommand::name, name)
      .with(&ModbusCommand::functionCode, std::string("16"))
      .with(&ModbusCommand::startAddress, std::string("0x2000"))
      .with(&ModbusCommand::values, std::string("0x6B2F, 0x1111"))
      .with(&ModbusCommand::commandId, commandIdOf(name));
}

}  // namespace orbisane
