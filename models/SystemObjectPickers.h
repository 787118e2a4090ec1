#pragma once

#include <vector>

#include "models/ModbusDevice.h"
#include "models/NetworkInput.h"
#include "models/OptionList.h"
#include "models/RuleGatewayItem.h"
#include "models/StoredValue.h"
#include "models/WateringManagerSettings.h"
#include "models/ZigbeeDevice.h"

namespace orbisane {

// The value pickers of the forms: the catalog of the gateway's own values together with the values
// of the integrations, keyed by value id. An id that two sources give stands once, at the place of
// the first, with the text of the last. Every call builds new maps.
class SystemObjectPickers {
 public:
  // The catalog, then the Modbus datapoints, the pickable inputs and the rules, each as
  // "<group>: <label>".
  static OptionList systemObjectPickerOptions(const std::vector<ModbusDevice>& modbusDevices,
                                              const std::vector<NetworkInput>& inputs,
                                              const std::vector<RuleGatewayItem>& rules);

  // systemObjectPickerOptions, then the value store's entries as "value-store:<id>" to
  // "Value Store - <name>".
  static OptionList mqttSystemValueOptions(const std::vector<ModbusDevice>& modbusDevices,
                                           const std::vector<NetworkInput>& inputs,
                                           const std::vector<RuleGatewayItem>& rules,
                                           const std::vector<StoredValue>& storedValues);

  // The sun and prayer times of the catalog, the Modbus datapoints, the pickable inputs, the
  // watering manager's active zone and the rules, each as "<group>: <label>".
  static OptionList energyFlowLineSystemObjectPickerOptions(const std::vector<ModbusDevice>& modbusDevices,
                                                            const std::vector<NetworkInput>& inputs,
                                                            const std::vector<RuleGatewayItem>& rules,
                                                            const WateringManagerSettings& watering);

  // One heading per catalog category with the short names of its values, then "Network I/O" and
  // "Rule Gateway" with the options' labels. Empty headings are left out.
  static GroupedOptionList analogValueSystemObjectPickerOptionsGrouped(
      const std::vector<NetworkInput>& inputs, const std::vector<RuleGatewayItem>& rules);

  // One heading per Modbus device with datapoints, by its label, with the datapoints' names.
  static GroupedOptionList modbusPickerOptionsGrouped(const std::vector<ModbusDevice>& devices);

  // One heading per Zigbee device with values, by its name or "Zigbee device", with short texts.
  static GroupedOptionList zigbeePickerOptionsGrouped(const std::vector<ZigbeeDevice>& devices);
};

}  // namespace orbisane
