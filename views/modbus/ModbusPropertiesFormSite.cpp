// Where the forms of the Modbus interfaces (the RS485 and RS232 ports and Modbus TCP) are registered:
// their "Configure Devices" buttons open the devices dialog modally.
#include "views/forms/PropertyFormRegistry.h"
#include "views/modbus/ModbusDevicesDialog.h"
#include "views/modbus/ModbusTcpPropertiesForm.h"
#include "views/modbus/SerialInterfacePropertiesForm.h"

namespace orbisane::views::modbus {

namespace {

void openDevicesDialog(const ModbusDevicesRequest& request) {
  ModbusDevicesDialog dialog(request, request.parent);
  dialog.exec();
}

const bool serialRegistered = forms::registerPropertyForm("SerialInterfacePropertiesForm",
                                                          serialInterfacePropertiesForm(openDevicesDialog));
const bool tcpRegistered =
    forms::registerPropertyForm("ModbusTcpPropertiesForm", modbusTcpPropertiesForm(openDevicesDialog));

}  // namespace

}  // namespace orbisane::views::modbus
