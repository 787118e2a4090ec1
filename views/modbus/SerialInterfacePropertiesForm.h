#pragma once

#include "orbisane_app_export.h"
#include "views/forms/PropertyFormSite.h"
#include "views/modbus/ModbusFormDevicesButton.h"

namespace orbisane::views::modbus {

// The form of the gateway's RS485 or RS232 port in the Server tree ("serial-interface-properties-"
// and the node id), the port told by the node: switch, label, serial device and line settings, and
// "Configure Devices" opening the devices dialog through `openDevices`.
ORBISANE_APP_EXPORT forms::PropertyFormFactory serialInterfacePropertiesForm(OpenModbusDevices openDevices);

}  // namespace orbisane::views::modbus
