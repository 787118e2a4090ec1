#pragma once

#include <array>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "models/TableRecord.h"

namespace orbisane {

// The kinds of Hue resources and their labels, in the order of every list.
inline constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kHueKinds = {{
    {"light", "Light"},
    {"group", "Room or zone"},
    {"scene", "Scene"},
    {"sensor", "Sensor"},
    {"switch", "Switch or dimmer"},
}};

// One bridge resource that the project uses. Texts are read trimmed (another kind counts as empty);
// an empty bridge, kind or name takes its default (a kind outside the table reads as "light"), and an
// empty key becomes the slug of the name as written (the default name when none was stored). Disabled only by
// the JSON false.
struct HueDevice : TableRecord<HueDevice, UnknownKeys::KeptAfter> {
  static constexpr ReadMode readMode = ReadMode::Loose;
  static constexpr std::string_view kDefaultBridge = "bridge-1";
  static constexpr std::string_view kDefaultName = "Hue device";

  ReadOnly<std::string> id;  // "hue-" and a number
  ReadOnly<std::string> bridge{std::string(kDefaultBridge)};
  ReadOnly<std::string> kind{"light"};
  ReadOnly<std::string> resourceId;  // the resource's own id on the bridge
  ReadOnly<std::string> name{std::string(kDefaultName)};
  // Unique among the devices; the device part of its value ids ("hue:" + key + ...).
  ReadOnly<std::string> key;
  ReadOnly<bool> enabled{true};
  ReadOnly<bool> keyMadeOnRead;  // not stored: read without name and key (giveKeyOnRead)

  static HueDevice fromJson(const Json& map);

  template <class R = HueDevice>
  static const auto& fields() {
    static const auto table = std::tuple{
        field("id", &R::id),           field("bridge", &R::bridge),
        field("kind", &R::kind),       field("resourceId", &R::resourceId),
        field("name", &R::name),       field("key", &R::key),
        field("enabled", &R::enabled),
    };
    return table;
  }
};

// Instantiated once, in HueDevice.cpp.
extern template class TableRecord<HueDevice, UnknownKeys::KeptAfter>;

}  // namespace orbisane
