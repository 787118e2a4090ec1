#include "models/ModbusDevice.h"

namespace orbisane {

Json ModbusDevice::toJson() const {
  Json map = TableRecord::toJson();
  if (host.empty()) {
    map.erase("host");
    if (port == kDefaultPort) map.erase("port");
  }
  return map;
}

}  // namespace orbisane
