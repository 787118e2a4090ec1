#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "models/IrButton.h"
#include "models/TableRecord.h"
#include "utils/Slug.h"

namespace orbisane {

// A device controlled by infrared (a TV, a set-top box) with its buttons. Texts are read trimmed; an
// empty name reads as "IR device", an empty key as the slug of the stored name, the channel (the
// blaster's output that reaches the device) as a whole number clamped to 1 to 3. Disabled only by the
// JSON false.
struct IrDevice : TableRecord<IrDevice, UnknownKeys::KeptAfter> {
  static constexpr ReadMode readMode = ReadMode::Loose;
  static constexpr std::string_view kDefaultName = "IR device";

  std::string id;  // "irdev-" and a number
  std::string name{kDefaultName};
  std::string key;
  std::string blasterId;  // empty: no blaster chosen
  int channel = 1;
  bool enabled = true;
  std::vector<IrButton> buttons;

  static IrDevice fromJson(const Json& map) {
    IrDevice device = TableRecord::fromJson(map);
    if (device.name.empty()) device.name = kDefaultName;
    if (device.key.empty()) device.key = slug(JsonFields(map, readMode).text("name"));
    return device;
  }

  static const auto& fields() {
    using R = IrDevice;
    static const auto table = std::tuple{
        field("id", &R::id),
        field("name", &R::name),
        field("key", &R::key),
        field("blasterId", &R::blasterId),
        field("channel", &R::channel).clampedTo(1, 3),
        field("enabled", &R::enabled),
        field("buttons", &R::buttons),
    };
    return table;
  }
};

}  // namespace orbisane
