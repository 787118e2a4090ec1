#include "models/BacnetMstpSettings.h"

#include <algorithm>

namespace orbisane {

BacnetMstpSettings BacnetMstpSettings::fromJson(const Json& map) {
  BacnetMstpSettings line = TableRecord::fromJson(map);
  if (std::find(kBaudRates.begin(), kBaudRates.end(), line.baudRate) == kBaudRates.end()) {
    line.baudRate = kDefaultBaudRate;
  }
  return line;
}

}  // namespace orbisane
