#pragma once

#include <vector>

#include "models/ModbusDevice.h"
#include "views/devices/DashboardPropertiesForm.h"

namespace orbisane::views::devices {

// The form of an energy meter: Label, Phase Type (a missing one reads as three-phase), Meter
// Description, Access Control, the Energy History Source (a KNX group address with its data type, or a
// Modbus datapoint, and the reading type once a source is chosen; each change sends the whole source
// map, the other source's keys kept), a binding row per readout of the phase type, and Geometry. The
// history value and the readouts choose among "Not mapped" and the Modbus datapoints. Showing it
// writes only what the shared drop-down reports for an empty value: a new meter's source, then its
// data type.
class ORBISANE_APP_EXPORT EnergyMeterPropertiesForm : public DashboardPropertiesForm {
  Q_OBJECT
 public:
  EnergyMeterPropertiesForm(const SmartObject& object, const std::vector<ModbusDevice>& devices,
                            Change onChange, forms::HelpCallback onHelp, QWidget* parent = nullptr);
};

}  // namespace orbisane::views::devices
