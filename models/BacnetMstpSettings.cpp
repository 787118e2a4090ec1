/*
 * Reads the MS/TP line through the field table, then checks the baud rate.
 */
#include "models/BacnetMstpSettings.h"

#include "models/TableRecordDefinitions.h"

#include <algorithm>

namespace orbisane {

BacnetMstpSettings BacnetMstpSettings::fromJson(const Json& map) {
  BacnetMstpSettings line = TableRecord::fromJson(map);
  // A clamp can only keep a range, but the rate must be one of a list: 9600 stays, 10000 becomes
  // 38400.
  if (std::find(kBaudRates.begin(), kBaudRates.end(), line.baudRate()) != kBaudRates.end()) return line;
  return line.with(&BacnetMstpSettings::baudRate, kDefaultBaudRate);
}

template class TableRecord<BacnetMstpSettings, UnknownKeys::KeptAfter>;

}  // namespace orbisane
