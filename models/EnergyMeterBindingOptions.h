#pragma once

#include <vector>

#include "models/ModbusDevice.h"
#include "models/OptionList.h"

namespace orbisane {

// What a meter's value can be bound to: first the empty id "Not mapped", then every datapoint of the
// Modbus devices as "<group>: <label>" ("Modbus RTU: Meter - Voltage L1"), in the order of the
// configured Modbus options. A value id offered twice keeps its first place and takes its last text.
// The grid meter's rows and the energy meter panel's bindings share it.
OptionList energyMeterBindingOptions(const std::vector<ModbusDevice>& devices);

}  // namespace orbisane
