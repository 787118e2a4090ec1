/*
 * Turns the constant profile templates into editable devices, with their datapoints and commands,
 * and supplies the drop-down that picks a profile. Creating a device and loading a profile both
 * settle the device's name first and then go through filledFrom, which builds both lists. That
 * order matters because value and command ids are derived from the device name and slave id. A new
 * device is rebuilt under the next number until its ids are free in the project.
 */
#include "models/ModbusDeviceProfile.h"

#include <algorithm>

#include "models/ModbusDeviceRules.h"
#include "models/ModbusValueIds.h"
#include "utils/Text.h"

namespace orbisane {

std::vector<ModbusDatapoint> ModbusDeviceProfile::buildDatapoints(std::string_view deviceName,
                                                                  std::int64_t slaveId) const {
  std::vector<ModbusDatapoint> points;
  points.reserve(datapointTemplates.size());
  for (const ModbusProfileDatapointTemplate& t : datapointTemplates) {
    // A template without a register count gets the least its data type allows: 2 for "float32", 1
    // for "uint16". The value id comes from the device name passed in, so a later rename does not
    // change it by itself.
    const ModbusDatapoint point =
        ModbusDatapoint{}
            .with(&ModbusDatapoint::id, newModbusId())
            .with(&ModbusDatapoint::name, std::string(t.name))
            .with(&ModbusDatapoint::address, std::string(t.address))
            .with(&ModbusDatapoint::readFunction, std::string(t.readFunction))
            .with(&ModbusDatapoint::writeFunction, std::string(t.writeFunction))
            .with(&ModbusDatapoint::dataType, std::string(t.dataType))
            .with(&ModbusDatapoint::registerCount, normalizeModbusRegisterCount(t.dataType, t.registerCount))
            .with(&ModbusDatapoint::bitNumber, t.bitNumber)
            .with(&ModbusDatapoint::scale, t.scale)
            .with(&ModbusDatapoint::offset, t.offset)
            .with(&ModbusDatapoint::unit, std::string(t.unit))
            .with(&ModbusDatapoint::pollEnabled, t.poll)
            .with(&ModbusDatapoint::wordOrder, std::string(t.wordOrder))
            .with(&ModbusDatapoint::valueId, modbusDatapointValueId(t.name, deviceName, slaveId));
    points.push_back(point);
  }
  return points;
}

std::vector<ModbusCommand> ModbusDeviceProfile::buildCommands(std::string_view deviceName,
                                                              std::int64_t slaveId) const {
  std::vector<ModbusCommand> commands;
  commands.reserve(commandTemplates.size());
  for (const ModbusProfileCommandTemplate& t : commandTemplates) {
    const ModbusCommand command =
        ModbusCommand{}
            .with(&ModbusCommand::id, newModbusId())
            .with(&ModbusCommand::name, std::string(t.name))
            .with(&ModbusCommand::functionCode, std::string(t.functionCode))
            .with(&ModbusCommand::startAddress, std::string(t.startAddress))
            .with(&ModbusCommand::values, std::string(t.values))
            .with(&ModbusCommand::commandId, modbusCommandId(t.name, deviceName, slaveId));
    commands.push_back(command);
  }
  return commands;
}

std::string ModbusDeviceProfile::dropdownLabel() const {
  return vendor ? std::string(*vendor) + " - " + std::string(title) : std::string(title);
}

// The pointer refers to an entry of the shared profile list, so the caller does not own it and
// must not delete it. Ids are compared exactly, including case.
const ModbusDeviceProfile* modbusDeviceProfileById(std::string_view id) {
  const auto& profiles = modbusDeviceProfiles();
  const auto found =
      std::find_if(profiles.begin(), profiles.end(), [&](const auto& p) { return p.id == id; });
  return found == profiles.end() ? nullptr : &*found;
}

const ModbusDeviceProfile& genericModbusProfile() {
  // The lookup result is dereferenced unchecked, so the profile list must contain the generic id.
  return *modbusDeviceProfileById(kGenericModbusProfileId);
}

std::string modbusProfileDeviceName(const ModbusDeviceProfile& profile, int n) {
  // n counts from 0: for n = 0 the generic profile gives "RTU Device-1" and another profile its
  // bare default name; for n = 1 they end in "-2".
  const std::string number = std::to_string(n + 1);
  if (profile.id == kGenericModbusProfileId) return "RTU Device-" + number;
  return n == 0 ? std::string(profile.defaultName) : std::string(profile.defaultName) + "-" + number;
}

namespace {
// Replaces both lists instead of adding to them, so earlier datapoints and commands are dropped;
// name, slave id, host and port stay. The name and slave id must be final before the call, since
// the ids in the new lists are made from them.
ModbusDevice filledFrom(ModbusDevice device, const ModbusDeviceProfile& profile, std::string driverId) {
  return device.with(&ModbusDevice::driverId, std::move(driverId))
      .with(&ModbusDevice::timeoutMs, profile.timeoutMs)
      .with(&ModbusDevice::retries, profile.retries)
      .with(&ModbusDevice::datapoints, profile.buildDatapoints(device.name(), device.slaveId()))
      .with(&ModbusDevice::commands, profile.buildCommands(device.name(), device.slaveId()));
}
}  // namespace

ModbusDevice createModbusDevice(int n, const std::set<std::string>& idsInUse) {
  const ModbusDeviceProfile& generic = genericModbusProfile();
  ModbusDevice device =
      ModbusDevice{}.with(&ModbusDevice::id, newModbusId()).with(&ModbusDevice::slaveId, n + 1);
  // Each round sets the name before refilling, because the ids to be checked follow from it. Only
  // the name's number moves on: with n = 2 and the ids of "RTU Device-3" in use, the result is
  // "RTU Device-4", still with slave id 3.
  for (int k = n;; ++k) {
    device = device.with(&ModbusDevice::name, modbusProfileDeviceName(generic, k));
    device = filledFrom(std::move(device), generic, std::string(generic.id));
    if (!modbusDeviceUsesAny(device, idsInUse)) return device;
  }
}

ModbusDevice loadModbusProfile(const ModbusDevice& device, std::string_view profileId) {
  const ModbusDeviceProfile* found = modbusDeviceProfileById(profileId);
  const ModbusDeviceProfile& profile = found ? *found : genericModbusProfile();
  ModbusDevice loaded = device;
  // The default name has to be in place before filling, or the value and command ids would be made
  // from a blank name.
  if (text::trim(device.name()).empty())
    loaded = loaded.with(&ModbusDevice::name, std::string(profile.defaultName));
  // The id is stored as given even when the generic profile stood in for it, so
  // modbusProfileChoiceOf then shows such a device as "custom".
  return filledFrom(std::move(loaded), profile, std::string(profileId));
}

std::vector<std::pair<std::string, std::string>> modbusProfileOptions() {
  std::vector<std::pair<std::string, std::string>> options;
  for (const ModbusDeviceProfile& profile : modbusDeviceProfiles()) {
    options.emplace_back(profile.id, profile.dropdownLabel());
  }
  options.emplace_back(kCustomModbusDriverId, "Custom (already edited)");
  return options;
}

std::string modbusProfileChoiceOf(const ModbusDevice& device) {
  return modbusDeviceProfileById(device.driverId()) ? device.driverId() : std::string(kCustomModbusDriverId);
}

}  // namespace orbisane
