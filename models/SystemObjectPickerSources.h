#pragma once

#include <vector>

#include "models/EngineBlockHolders.h"
#include "models/ModbusDevice.h"
#include "models/NetworkInput.h"
#include "models/OptionList.h"
#include "models/RuleGatewayItem.h"

namespace orbisane {

// The records that the system-object pickers list, gathered from the project's engines: the Modbus
// devices of every port, the inputs a value picker offers and the rule gateway's rules.
struct SystemObjectPickerSources {
  std::vector<ModbusDevice> modbusDevices;  // mergedModbusDevices
  std::vector<NetworkInput> inputs;         // pickableInputs
  std::vector<RuleGatewayItem> rules;

  static SystemObjectPickerSources of(const EngineBlockHolders& engines);
  bool operator==(const SystemObjectPickerSources&) const = default;

  // SystemObjectPickers::systemObjectPickerOptions over these records.
  OptionList pickerOptions() const;
};

}  // namespace orbisane
