/*
 * Writes a serial port's deploy block key by key, so a field added to the table reaches the
 * payload only when it is added here too, and instantiates the port's record template.
 */
#include "models/SerialInterfaceSettings.h"

#include "models/TableRecordDefinitions.h"

namespace orbisane {

Json SerialInterfaceSettings::toDeployJson() const {
  return Json{{"label", label()},           {"devicePath", devicePath()},
              {"baudRate", baudRate()},     {"dataBits", dataBits()},
              {"parity", parity()},         {"stopBits", stopBits()},
              {"modbusMode", "rtu-master"}, {"modbusDevices", field_json::write(modbusDevices())}};
}

template class TableRecord<SerialInterfaceSettings, UnknownKeys::KeptAfter>;

}  // namespace orbisane
