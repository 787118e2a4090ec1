#include "models/BacnetMstpSettings.h"

#include "models/TableRecordDefinitions.h"

#include <algorithm>

namespace orbisane {

BacnetMstpSettings BacnetMstpSettings::fromJson(const Json& map) {
  BacnetMstpSettings line = TableRecord::fromJson(map);
  if (std::find(kBaudRates.begin(), kBaudRates.end(), line.baudRate) == kBaudRates.end()) {
    line.baudRate = kDefaultBaudRate;
  }
  return line;
}

template class TableRecord<BacnetMstpSettings, UnknownKeys::KeptAfter>;

}  // namespace orbisane
