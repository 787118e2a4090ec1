/*
 * Writes a device from its field table, then drops the connection keys that carry no information.
 */
#include "models/ModbusDevice.h"

#include "models/TableRecordDefinitions.h"

namespace orbisane {

Json ModbusDevice::toJson() const {
  Json map = TableRecord::toJson();
  if (host().empty()) {
    map.erase("host");
    // Port 1502 without a host is still written.
    if (port() == kDefaultPort) map.erase("port");
  }
  return map;
}

template class TableRecord<ModbusDevice, UnknownKeys::KeptAfter>;

}  // namespace orbisane
