#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "models/ModbusDevice.h"

namespace orbisane {

// A datapoint of a built-in profile; a datapoint made from it gets these values.
struct ModbusProfileDatapointTemplate {
  std::string_view name;
  std::string_view address;
  std::string_view readFunction;
  std::string_view writeFunction;
  std::string_view dataType;
  std::optional<int> registerCount;  // none: follows from the data type
  std::optional<int> bitNumber;
  double scale = 1.0;
  std::string_view unit;
  bool poll = true;
  double offset = 0.0;
  std::string_view wordOrder = "abcd";
};

// A command of a built-in profile.
struct ModbusProfileCommandTemplate {
  std::string_view name;
  std::string_view functionCode;
  std::string_view startAddress;
  std::string_view values;
};

// A built-in description of one kind of Modbus device: its default name, time limit, retries and
// the templates of its datapoints and commands. Constant data of the tool.
struct ModbusDeviceProfile {
  std::string_view id;  // stored in a device's driverId
  std::string_view title;
  std::optional<std::string_view> vendor;
  std::string_view defaultName;
  std::string_view description;
  int timeoutMs = 1000;
  int retries = 2;
  std::vector<ModbusProfileDatapointTemplate> datapointTemplates;
  std::vector<ModbusProfileCommandTemplate> commandTemplates;

  // One new datapoint per template, in order, with a new id, the register count normalised for its
  // data type and the value id of the device name and slave id; not published to KNX.
  std::vector<ModbusDatapoint> buildDatapoints(std::string_view deviceName, std::int64_t slaveId) const;
  // One new command per template, in order, with a new id and the command id of the device.
  std::vector<ModbusCommand> buildCommands(std::string_view deviceName, std::int64_t slaveId) const;
  // "vendor - title", or the title alone.
  std::string dropdownLabel() const;
};

inline constexpr std::string_view kGenericModbusProfileId = "generic";
inline constexpr std::string_view kCustomModbusDriverId = "custom";

// The ten profiles in drop-down order, "generic" first.
const std::vector<ModbusDeviceProfile>& modbusDeviceProfiles();

// The profile with that id, or nullptr.
const ModbusDeviceProfile* modbusDeviceProfileById(std::string_view id);
const ModbusDeviceProfile& genericModbusProfile();

// The name of a device made from the profile as the list's (n+1)-th: "RTU Device-" + (n+1) for the
// generic profile; else the default name, with "-" + (n+1) after it from the second device on.
std::string modbusProfileDeviceName(const ModbusDeviceProfile& profile, int n);

// The device that the devices dialog appends to a list of n devices: made from the generic profile
// with slave id n+1 and named "RTU Device-" + k, where k is n+1, or the next number up while the value
// or command ids of the new device are among idsInUse (all Modbus interfaces of the project).
ModbusDevice createModbusDevice(int n, const std::set<std::string>& idsInUse = {});

// The device with the profile loaded: the profile's driver id, time limit and retries, its name
// unless blank (then the profile's default name) and the datapoints and commands built anew. An
// unknown id loads the generic profile but is stored as given.
ModbusDevice loadModbusProfile(const ModbusDevice& device, std::string_view profileId);

// The profile drop-down: each profile's id and label in order, then "custom" ("Custom (already
// edited)"); and the entry that shows a device: its driver id when a profile has it, else "custom".
std::vector<std::pair<std::string, std::string>> modbusProfileOptions();
std::string modbusProfileChoiceOf(const ModbusDevice& device);

}  // namespace orbisane
