#pragma once

#include <string>
#include <vector>

#include "models/ModbusDevice.h"
#include "models/NetworkInput.h"
#include "models/OptionList.h"
#include "models/RuleGatewayItem.h"
#include "models/SystemObjectOption.h"
#include "models/ZigbeeDevice.h"

namespace orbisane {

// One value of a device as a picker shows it under the device's heading: its value id (with
// "system:") and a short text ("Flow Temp", "Gang 2", "Brightness").
struct DeviceValue {
  std::string valueId;
  std::string text;

  bool operator==(const DeviceValue&) const = default;
};

// The values that the integrations' devices, inputs and rules publish, as options for the pickers.
// Every id taken from a record gets "system:" in front unless it has it already. The devices'
// "enabled" switches do not matter: a configured device offers its values either way.
class IntegrationValueOptions {
 public:
  // The device's name, or "TCP" (with a host) or "RTU" (without), a blank and the slave id.
  static std::string modbusDeviceLabel(const ModbusDevice& device);
  // Each datapoint in order: its value id (derived from the names when empty) and its name, or
  // "Datapoint" when it has none.
  static std::vector<DeviceValue> modbusDeviceValues(const ModbusDevice& device);
  // One option per datapoint of every device: "<device label> - <datapoint>", group "Modbus TCP" or
  // "Modbus RTU".
  static SystemObjectOptions configuredModbusSystemObjectOptions(const std::vector<ModbusDevice>& devices);

  // One option per input: its name (or "Virtual input") and " - " + response path when it has one;
  // the value id, or "network:" + the slug of the name when it is empty; group "Network I/O".
  static SystemObjectOptions configuredNetworkIoSystemObjectOptions(const std::vector<NetworkInput>& inputs);

  // One option per rule: its value id (an empty one gives "system:" alone), its name, group
  // "Rule Gateway".
  static SystemObjectOptions configuredRuleGatewaySystemObjectOptions(
      const std::vector<RuleGatewayItem>& rules);

  // The device's name, or "Zigbee device".
  static std::string zigbeeDeviceLabel(const ZigbeeDevice& device);
  // The values the device's kind uses, in order, each only with a value id: on/off ("Gang 1" on a
  // two-gang switch), gang 2, the extra gangs from "Gang 3" (switches), brightness and colour (RGB
  // lights), occupancy (motion sensors), temperature and humidity (sensors), then every learned
  // function by its name.
  static std::vector<DeviceValue> zigbeeDeviceValues(const ZigbeeDevice& device);
  // Those values of every device as "<device label> - <text>", group "Zigbee".
  static SystemObjectOptions configuredZigbeeSystemObjectOptions(const std::vector<ZigbeeDevice>& devices);
  // The enabled RGB lights with an id: id to name, or "Zigbee RGB light" when it has none.
  static OptionList configuredZigbeeRgbLightOptions(const std::vector<ZigbeeDevice>& devices);
};

}  // namespace orbisane
