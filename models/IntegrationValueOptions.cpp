/*
 * Builds the option lists from which a user picks a value of a Modbus, Zigbee, network or rule
 * record. For devices this takes two steps: one function lists a device's values with short texts,
 * then addLabelled puts the device label in front and attaches the group. Inputs and rules have no
 * such inner list and become options directly. The RGB light list stands apart: it offers whole
 * devices by their id, not values.
 */
#include "models/IntegrationValueOptions.h"

#include "models/ModbusValueIds.h"
#include "models/SystemValueId.h"
#include "utils/Slug.h"

namespace orbisane {

namespace {

// Adds the value when it has an id, with "system:" in front.
void addDeviceValue(std::vector<DeviceValue>& values, const std::string& valueId, std::string text) {
  // Tested before the prefix goes on, since a prefixed id is no longer empty. Callers can
  // therefore pass every id a kind might have and leave the filtering to this line.
  if (valueId.empty()) return;
  values.push_back({withSystemPrefix(valueId), std::move(text)});
}

void addLabelled(SystemObjectOptions& options, const std::string& deviceLabel,
                 const std::vector<DeviceValue>& values, const std::string& group) {
  // A device "Boiler" with a value "Flow Temp" reads "Boiler - Flow Temp".
  for (const DeviceValue& value : values)
    options.push_back({value.valueId, deviceLabel + " - " + value.text, group});
}

std::string gangText(int number) { return "Gang " + std::to_string(number); }

bool isTwoGangSwitch(const ZigbeeDevice& device) {
  return device.kind() == ZigbeeDeviceKind::switchKind && device.twoGang();
}

// Adds gang 2 and upwards. Gang 1 is the device's plain on/off value, which zigbeeDeviceValues has
// put in before this runs.
void addSwitchGangs(std::vector<DeviceValue>& values, const ZigbeeDevice& device) {
  if (isTwoGangSwitch(device)) addDeviceValue(values, device.onOff2ValueId(), gangText(2));
  if (device.kind() != ZigbeeDeviceKind::switchKind) return;
  // The number advances for every extra gang, even one that addDeviceValue drops for its empty id,
  // so a text keeps matching the gang's position: with the second of three ids empty, "Gang 3" and
  // "Gang 5" remain.
  int number = 3;
  for (const ZigbeeGang& gang : device.extraGangs())
    addDeviceValue(values, gang.valueId(), gangText(number++));
}

void addKindValues(std::vector<DeviceValue>& values, const ZigbeeDevice& device) {
  // A kind without a case adds nothing here; its on/off value and its learned functions still come
  // from zigbeeDeviceValues.
  switch (device.kind()) {
    case ZigbeeDeviceKind::switchKind: addSwitchGangs(values, device); break;
    case ZigbeeDeviceKind::rgbLight:
      addDeviceValue(values, device.brightnessValueId(), "Brightness");
      addDeviceValue(values, device.colorValueId(), "Color");
      break;
    case ZigbeeDeviceKind::motionSensor:
      addDeviceValue(values, device.occupancyValueId(), "Occupancy");
      break;
    case ZigbeeDeviceKind::tempHumiditySensor:
      addDeviceValue(values, device.temperatureValueId(), "Temperature");
      addDeviceValue(values, device.humidityValueId(), "Humidity");
      break;
  }
}

}  // namespace

std::string IntegrationValueOptions::modbusDeviceLabel(const ModbusDevice& device) {
  if (!device.name().empty()) return device.name();
  // An unnamed device with slave id 7 reads "TCP 7" with a host and "RTU 7" without.
  return (device.host().empty() ? "RTU " : "TCP ") + std::to_string(device.slaveId());
}

std::vector<DeviceValue> IntegrationValueOptions::modbusDeviceValues(const ModbusDevice& device) {
  std::vector<DeviceValue> values;
  for (const ModbusDatapoint& point : device.datapoints()) {
    // The derivation receives the stored device name, not the label, so an unnamed device passes
    // an empty text and is described by its slave id.
    const std::string id =
        modbusDatapointValueId(point.name(), device.name(), device.slaveId(), point.valueId());
    values.push_back({withSystemPrefix(id), point.name().empty() ? "Datapoint" : point.name()});
  }
  return values;
}

SystemObjectOptions IntegrationValueOptions::configuredModbusSystemObjectOptions(
    const std::vector<ModbusDevice>& devices) {
  SystemObjectOptions options;
  for (const ModbusDevice& device : devices) {
    // The same host test as in modbusDeviceLabel; the two must agree, or an unnamed device could
    // read "RTU 7" under the group "Modbus TCP".
    const std::string group = device.host().empty() ? "Modbus RTU" : "Modbus TCP";
    addLabelled(options, modbusDeviceLabel(device), modbusDeviceValues(device), group);
  }
  return options;
}

SystemObjectOptions IntegrationValueOptions::configuredNetworkIoSystemObjectOptions(
    const std::vector<NetworkInput>& inputs) {
  SystemObjectOptions options;
  for (const NetworkInput& input : inputs) {
    const std::string& name = input.name();
    std::string label = name.empty() ? std::string(NetworkInput::defaultName) : name;
    if (!input.responsePath().empty()) label += " - " + input.responsePath();
    std::string id = input.valueId();
    // Built from the bare name and not from the label, so the response path has no part in the id.
    // An unnamed input uses "virtual_input" here, whatever default name its label shows.
    if (id.empty()) id = "network:" + slug(name.empty() ? "virtual_input" : name, "value");
    options.push_back({withSystemPrefix(id), std::move(label), "Network I/O"});
  }
  return options;
}

SystemObjectOptions IntegrationValueOptions::configuredRuleGatewaySystemObjectOptions(
    const std::vector<RuleGatewayItem>& rules) {
  SystemObjectOptions options;
  for (const RuleGatewayItem& rule : rules)
    options.push_back({ruleSystemValueId(rule), rule.name(), "Rule Gateway"});
  return options;
}

std::string IntegrationValueOptions::zigbeeDeviceLabel(const ZigbeeDevice& device) {
  return device.name().empty() ? "Zigbee device" : device.name();
}

std::vector<DeviceValue> IntegrationValueOptions::zigbeeDeviceValues(const ZigbeeDevice& device) {
  std::vector<DeviceValue> values;
  // The first text depends on the second gang: "On/Off" would be unclear beside "Gang 2".
  addDeviceValue(values, device.onOffValueId(), isTwoGangSwitch(device) ? gangText(1) : "On/Off");
  addKindValues(values, device);
  for (const ZigbeeFunctionBinding& binding : device.functionBindings()) {
    addDeviceValue(values, binding.valueId(), binding.function());
  }
  return values;
}

SystemObjectOptions IntegrationValueOptions::configuredZigbeeSystemObjectOptions(
    const std::vector<ZigbeeDevice>& devices) {
  SystemObjectOptions options;
  for (const ZigbeeDevice& device : devices) {
    addLabelled(options, zigbeeDeviceLabel(device), zigbeeDeviceValues(device), "Zigbee");
  }
  return options;
}

OptionList IntegrationValueOptions::configuredZigbeeRgbLightOptions(
    const std::vector<ZigbeeDevice>& devices) {
  OptionList options;
  for (const ZigbeeDevice& device : devices) {
    // Unlike the value lists above, this one leaves out disabled devices. An empty id is skipped
    // because the id is what the choice stores as its value.
    if (device.kind() != ZigbeeDeviceKind::rgbLight || !device.enabled() || device.id().empty()) continue;
    putOption(options, device.id(), device.name().empty() ? "Zigbee RGB light" : device.name());
  }
  return options;
}

}  // namespace orbisane
