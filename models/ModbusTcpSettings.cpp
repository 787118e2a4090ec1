/*
 * Builds the deploy form of the TCP devices with a fixed mode; the enabled flag is not part of it.
 */
#include "models/ModbusTcpSettings.h"

#include "models/TableRecordDefinitions.h"

namespace orbisane {

Json ModbusTcpSettings::toDeployJson() const {
  return Json{{"label", label()},
              {"modbusMode", "tcp-master"},
              {"modbusDevices", field_json::write(modbusDevices())}};
}

template class TableRecord<ModbusTcpSettings, UnknownKeys::KeptAfter>;

}  // namespace orbisane
