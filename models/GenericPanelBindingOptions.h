#pragma once

#include <vector>

#include "models/FieldBindings.h"
#include "models/GensetManagerSettings.h"
#include "models/ModbusDevice.h"
#include "models/SolarManagerSettings.h"
#include "models/SystemObjectOption.h"
#include "models/UpsManagerSettings.h"

namespace orbisane {

// What the readouts of the generic dashboard panels can be bound to: the empty id "Not mapped" first,
// then the readings of the panel's manager (none while it has no Modbus device), then every datapoint
// of the Modbus devices, each shown as "<group>: <label>". A value id delivered twice keeps its first
// place and takes its last text.
class GenericPanelBindingOptions {
 public:
  static BindingOptionMap generatorPanel(const GensetManagerSettings& genset,
                                         const std::vector<ModbusDevice>& devices);
  static BindingOptionMap upsGenericPanel(const UpsManagerSettings& ups,
                                          const std::vector<ModbusDevice>& devices);
  // Also the sources of the power-flow panel.
  static BindingOptionMap solarGenericPanel(const SolarManagerSettings& solar,
                                            const std::vector<ModbusDevice>& devices);

  // "Not mapped", then the manager's readings, then the Modbus datapoints.
  static BindingOptionMap withManagerReadings(const SystemObjectOptions& managerReadings,
                                              const std::vector<ModbusDevice>& devices);
};

}  // namespace orbisane
