/*
 * Writes a datapoint from its field table, then drops the KNX write address when it is empty.
 */
#include "models/ModbusDatapoint.h"

#include "models/TableRecordDefinitions.h"

namespace orbisane {

Json ModbusDatapoint::toJson() const {
  Json map = TableRecord::toJson();
  if (knxWriteGroupAddress().empty()) map.erase("knxWriteGroupAddress");
  return map;
}

template class TableRecord<ModbusDatapoint, UnknownKeys::KeptAfter>;

}  // namespace orbisane
