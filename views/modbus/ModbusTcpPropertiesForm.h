#pragma once

#include "orbisane_app_export.h"
#include "views/forms/PropertyFormSite.h"
#include "views/modbus/ModbusFormDevicesButton.h"

namespace orbisane::views::modbus {

// The form of the gateway's Modbus TCP interface in the Server tree ("modbus-tcp-properties"):
// switch, label, and "Configure Devices" opening the devices dialog through `openDevices`.
ORBISANE_APP_EXPORT forms::PropertyFormFactory modbusTcpPropertiesForm(OpenModbusDevices openDevices);

}  // namespace orbisane::views::modbus
