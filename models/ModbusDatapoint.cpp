#include "models/ModbusDatapoint.h"

namespace orbisane {

Json ModbusDatapoint::toJson() const {
  Json map = TableRecord::toJson();
  if (knxWriteGroupAddress.empty()) map.erase("knxWriteGroupAddress");
  return map;
}

}  // namespace orbisane
