#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "models/ListIdAndKey.h"
#include "models/TableRecord.h"

namespace orbisane {

// One Apple TV of the project. Texts are read trimmed; an empty name reads as "Apple TV", an empty key
// as the slug of the name as written. Disabled only by the JSON false. Only the name and the enabled flag
// change after it is added.
struct AppleTvDevice : TableRecord<AppleTvDevice, UnknownKeys::KeptAfter> {
  static constexpr ReadMode readMode = ReadMode::Loose;
  static constexpr std::string_view kDefaultName = "Apple TV";

  ReadOnly<std::string> id;  // "appletv-" and a number; commands refer to the TV by it
  ReadOnly<std::string> name{std::string(kDefaultName)};
  ReadOnly<std::string> key;       // unique among the TVs; the middle part of its value ids
  ReadOnly<std::string> deviceId;  // the gateway's id of the TV; empty until it was found
  ReadOnly<bool> enabled{true};
  ReadOnly<bool> keyMadeOnRead;  // not stored: read without name and key (giveKeyOnRead)

  static AppleTvDevice fromJson(const Json& map) {
    AppleTvDevice device = TableRecord::fromJson(map);
    if (device.name().empty()) device = device.with(&AppleTvDevice::name, std::string(kDefaultName));
    const bool keyMade = giveKeyOnRead(device, JsonFields(map, readMode).text("name"));
    return device.with(&AppleTvDevice::keyMadeOnRead, keyMade);
  }

  template <class R = AppleTvDevice>
  static const auto& fields() {
    static const auto table = std::tuple{
        field("id", &R::id),           field("name", &R::name),
        field("key", &R::key),         field("deviceId", &R::deviceId),
        field("enabled", &R::enabled),
    };
    return table;
  }
};

// Instantiated once, in AppleTvDevice.cpp.
extern template class TableRecord<AppleTvDevice, UnknownKeys::KeptAfter>;

}  // namespace orbisane
