#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "models/BacnetPoint.h"
#include "models/TableRecord.h"

namespace orbisane {

// One chosen BACnet device with its points. Read leniently (see BacnetPoint); an empty name reads as
// "BACnet device" and an empty key as the slug of the stored name. "deviceInstance" is taken only
// from a JSON number and written only when there is one.
struct BacnetDevice : TableRecord<BacnetDevice, UnknownKeys::KeptAfter> {
  static constexpr ReadMode readMode = ReadMode::Lenient;
  static constexpr std::string_view kDefaultName = "BACnet device";

  ReadOnly<std::string> id;  // unique among the devices: "bacnet-" and a number
  ReadOnly<std::string> name{std::string(kDefaultName)};
  ReadOnly<std::string> key;  // unique among the devices; the device part of its value ids
  ReadOnly<bool> enabled{true};
  ReadOnly<std::string> address;  // host, host:port, or "mstp:" + MAC on the MS/TP line
  ReadOnly<std::optional<int>> deviceInstance;
  ReadOnly<int> writePriority{16};  // 1 ... 16
  ReadOnly<std::vector<BacnetPoint>> points;

  // "The address is not set.", "No points chosen yet." or empty when the device is finished.
  std::string problem() const;

  static BacnetDevice fromJson(const Json& map);

  template <class R = BacnetDevice>
  static const auto& fields() {
    static const auto table = std::tuple{
        field("id", &R::id),
        field("name", &R::name),
        field("key", &R::key),
        field("enabled", &R::enabled),
        field("address", &R::address),
        field("deviceInstance", &R::deviceInstance).writtenOnlyWhenSet(),
        field("writePriority", &R::writePriority).clampedTo(1, 16),
        field("points", &R::points),
    };
    return table;
  }
};

// True when the trimmed text is "mstp:" and one to three digits, in any case ("MSTP:7").
bool bacnetIsMstpAddress(std::string_view address);

// Instantiated once, in BacnetDevice.cpp.
extern template class TableRecord<BacnetDevice, UnknownKeys::KeptAfter>;

}  // namespace orbisane
