#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "models/BlockRecord.h"

namespace orbisane {

// The gateway's own Zigbee coordinator and its paired devices (project key "zigbee"). The devices
// stay JSON maps until the Zigbee editor owns their records. Switching the coordinator or its channel
// saves at once.
struct ZigbeeSettings : BlockRecord<ZigbeeSettings> {
  static constexpr std::string_view projectKey = "zigbee";

  ReadOnly<bool> enabled;
  ReadOnly<std::string> label{"Zigbee"};
  ReadOnly<int> panId{6754};  // 0x1A62
  ReadOnly<int> channel{11};
  ReadOnly<Json> devices{Json::array()};  // the paired devices in the user's order

  static const auto& fields() {
    using R = ZigbeeSettings;
    static const auto table = std::tuple{
        field("enabled", &R::enabled).savedAtOnce(), field("label", &R::label),     field("panId", &R::panId),
        field("channel", &R::channel).savedAtOnce(), field("devices", &R::devices),
    };
    return table;
  }
};

}  // namespace orbisane
