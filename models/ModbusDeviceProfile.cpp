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
    ModbusDatapoint point;
    point.id = newModbusId();
    point.name = t.name;
    point.address = t.address;
    point.readFunction = t.readFunction;
    point.writeFunction = t.writeFunction;
    point.dataType = t.dataType;
    point.registerCount = normalizeModbusRegisterCount(t.dataType, t.registerCount);
    point.bitNumber = t.bitNumber;
    point.scale = t.scale;
    point.offset = t.offset;
    point.unit = t.unit;
    point.pollEnabled = t.poll;
    point.wordOrder = t.wordOrder;
    point.valueId = modbusDatapointValueId(t.name, deviceName, slaveId);
    points.push_back(std::move(point));
  }
  return points;
}

std::vector<ModbusCommand> ModbusDeviceProfile::buildCommands(std::string_view deviceName,
                                                              std::int64_t slaveId) const {
  std::vector<ModbusCommand> commands;
  commands.reserve(commandTemplates.size());
  for (const ModbusProfileCommandTemplate& t : commandTemplates) {
    ModbusCommand command;
    command.id = newModbusId();
    command.name = t.name;
    command.functionCode = t.functionCode;
    command.startAddress = t.startAddress;
    command.values = t.values;
    command.commandId = modbusCommandId(t.name, deviceName, slaveId);
    commands.push_back(std::move(command));
  }
  return commands;
}

std::string ModbusDeviceProfile::dropdownLabel() const {
  return vendor ? std::string(*vendor) + " - " + std::string(title) : std::string(title);
}

const ModbusDeviceProfile* modbusDeviceProfileById(std::string_view id) {
  const auto& profiles = modbusDeviceProfiles();
  const auto found =
      std::find_if(profiles.begin(), profiles.end(), [&](const auto& p) { return p.id == id; });
  return found == profiles.end() ? nullptr : &*found;
}

const ModbusDeviceProfile& genericModbusProfile() {
  return *modbusDeviceProfileById(kGenericModbusProfileId);
}

std::string modbusProfileDeviceName(const ModbusDeviceProfile& profile, int n) {
  const std::string number = std::to_string(n + 1);
  if (profile.id == kGenericModbusProfileId) return "RTU Device-" + number;
  return n == 0 ? std::string(profile.defaultName) : std::string(profile.defaultName) + "-" + number;
}

namespace {
ModbusDevice filledFrom(ModbusDevice device, const ModbusDeviceProfile& profile, std::string driverId) {
  device.driverId = std::move(driverId);
  device.timeoutMs = profile.timeoutMs;
  device.retries = profile.retries;
  device.datapoints = profile.buildDatapoints(device.name, device.slaveId);
  device.commands = profile.buildCommands(device.name, device.slaveId);
  return device;
}

bool usesAny(const ModbusDevice& device, const std::set<std::string>& idsInUse) {
  const std::vector<ModbusDevice> itself{device};
  const std::set<std::string> ids = modbusIdsInUse({&itself});
  return std::any_of(ids.begin(), ids.end(), [&](const std::string& id) { return idsInUse.contains(id); });
}
}  // namespace

ModbusDevice createModbusDevice(int n, const std::set<std::string>& idsInUse) {
  const ModbusDeviceProfile& generic = genericModbusProfile();
  ModbusDevice device;
  device.id = newModbusId();
  device.slaveId = n + 1;
  for (int k = n;; ++k) {
    device.name = modbusProfileDeviceName(generic, k);
    device = filledFrom(std::move(device), generic, std::string(generic.id));
    if (!usesAny(device, idsInUse)) return device;
  }
}

ModbusDevice loadModbusProfile(const ModbusDevice& device, std::string_view profileId) {
  const ModbusDeviceProfile* found = modbusDeviceProfileById(profileId);
  const ModbusDeviceProfile& profile = found ? *found : genericModbusProfile();
  ModbusDevice loaded = device;
  if (text::trim(device.name).empty()) loaded.name = profile.defaultName;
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
  return modbusDeviceProfileById(device.driverId) ? device.driverId : std::string(kCustomModbusDriverId);
}

}  // namespace orbisane
