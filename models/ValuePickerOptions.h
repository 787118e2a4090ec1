#pragma once

#include <memory>
#include <vector>

#include "models/EngineBlockHolders.h"
#include "models/OptionList.h"
#include "models/SystemObjectPickerSources.h"
#include "models/ZigbeeDevice.h"

namespace orbisane {

// The records that the value pickers of the object forms are made from.
struct ValuePickerSources : SystemObjectPickerSources {
  std::vector<ZigbeeDevice> zigbeeDevices;

  static ValuePickerSources of(const EngineBlockHolders& engines);
  bool operator==(const ValuePickerSources&) const = default;
};

// The option lists of the value pickers of the analog value and system text forms.
struct ValuePickerOptions {
  // The two-step pickers: one group per device or category, with its values.
  GroupedOptionList zigbee;         // zigbeePickerOptionsGrouped
  GroupedOptionList modbus;         // modbusPickerOptionsGrouped
  GroupedOptionList systemObjects;  // analogValueSystemObjectPickerOptionsGrouped
  // The system text's one list: the empty id "Select a value...", systemObjectPickerOptions, then
  // every Zigbee value as "Zigbee: <device> - <value>"; a repeated id keeps its first place and takes
  // its last text.
  OptionList systemValues;

  static ValuePickerOptions of(const ValuePickerSources& sources);
};

// The lists over the project's records, made only when those records changed since the last call:
// every form shown while they stay the same (and every keystroke in it) shares one set of lists.
std::shared_ptr<const ValuePickerOptions> sharedValuePickerOptions(const EngineBlockHolders& engines);

}  // namespace orbisane
