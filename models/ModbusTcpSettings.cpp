#include "models/ModbusTcpSettings.h"

namespace orbisane {

Json ModbusTcpSettings::toDeployJson() const {
  return Json{{"label", label()},
              {"modbusMode", "tcp-master"},
              {"modbusDevices", field_json::write(modbusDevices())}};
}

}  // namespace orbisane
