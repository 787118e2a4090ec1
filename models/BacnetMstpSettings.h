#pragma once

#include <array>
#include <string>
#include <tuple>

#include "models/TableRecord.h"

namespace orbisane {

// The BACnet MS/TP line on a serial port of the gateway. Read leniently (see BacnetPoint); a baud
// rate outside the six reads as 38400.
struct BacnetMstpSettings : TableRecord<BacnetMstpSettings, UnknownKeys::KeptAfter> {
  static constexpr ReadMode readMode = ReadMode::Lenient;
  static constexpr int kDefaultBaudRate = 38400;
  static constexpr std::array<int, 6> kBaudRates = {9600, 19200, 38400, 57600, 76800, 115200};

  ReadOnly<bool> enabled{false};
  ReadOnly<std::string> device;  // the gateway's serial device
  ReadOnly<int> baudRate{kDefaultBaudRate};
  ReadOnly<int> mac{1};          // 0 ... 127
  ReadOnly<int> maxMaster{127};  // 1 ... 127

  static BacnetMstpSettings fromJson(const Json& map);

  template <class R = BacnetMstpSettings>
  static const auto& fields() {
    static const auto table = std::tuple{
        field("enabled", &R::enabled),
        field("device", &R::device),
        field("baudRate", &R::baudRate),
        field("mac", &R::mac).clampedTo(0, 127),
        field("maxMaster", &R::maxMaster).clampedTo(1, 127),
    };
    return table;
  }
};

// Instantiated once, in BacnetMstpSettings.cpp.
extern template class TableRecord<BacnetMstpSettings, UnknownKeys::KeptAfter>;

}  // namespace orbisane
