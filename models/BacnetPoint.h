#pragma once

#include <array>
#include <string>
#include <string_view>
#include <tuple>

#include "models/TableRecord.h"

namespace orbisane {

// The nine BACnet object types in the order the devices dialog lists them, with their labels.
struct BacnetObjectType {
  std::string_view type;
  std::string_view label;
};
const std::array<BacnetObjectType, 9>& bacnetObjectTypes();

// True for a type that can be written: one ending in "-output" or "-value".
bool bacnetTypeCanWrite(std::string_view type);

// One chosen object of a BACnet device. Read leniently: numbers may be texts, whole numbers are
// rounded, texts trimmed; a type outside the nine reads as "analog-input", a scale of 0 as 1, and an
// empty key or name is made from the stored name, type and instance.
struct BacnetPoint : TableRecord<BacnetPoint, UnknownKeys::KeptAfter> {
  static constexpr ReadMode readMode = ReadMode::Lenient;

  ReadOnly<std::string> id;   // unique within the device: the device id, "-" and a number
  ReadOnly<std::string> key;  // unique within the device, never "online"; the value part of its value id
  ReadOnly<std::string> name{"analog-input 0"};
  ReadOnly<std::string> type{"analog-input"};
  ReadOnly<int> instance{0};
  ReadOnly<double> scale{1.0};  // never 0
  ReadOnly<std::string> unit;
  ReadOnly<bool> writable{true};  // the user allows writes; counts only for a type that can be written

  // Writable, and of a type that can be written.
  bool canWrite() const { return writable() && bacnetTypeCanWrite(type()); }

  static BacnetPoint fromJson(const Json& map);
  // "writable" is written as canWrite.
  Json toJson() const;

  template <class R = BacnetPoint>
  static const auto& fields() {
    static const auto table = std::tuple{
        field("id", &R::id),     field("key", &R::key),           field("name", &R::name),
        field("type", &R::type), field("instance", &R::instance), field("scale", &R::scale),
        field("unit", &R::unit), field("writable", &R::writable),
    };
    return table;
  }
};

// Instantiated once, in BacnetPoint.cpp.
extern template class TableRecord<BacnetPoint, UnknownKeys::KeptAfter>;

}  // namespace orbisane
