#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "models/TableRecord.h"
#include "models/ZigbeeDevice.h"

namespace orbisane {

// The gateway's own Zigbee coordinator and its paired devices (project key "zigbee"). Read strictly:
// a value of another kind fails the read; PAN ID and channel keep the whole part of any number and are
// not clamped. Switching the coordinator or its channel saves at once.
struct ZigbeeSettings : TableRecord<ZigbeeSettings, UnknownKeys::KeptAfter> {
  static constexpr std::string_view projectKey = "zigbee";

  ReadOnly<bool> enabled;
  ReadOnly<std::string> label{"Zigbee"};
  ReadOnly<std::int64_t> panId{6754};           // 0x1A62
  ReadOnly<std::int64_t> channel{11};           // the engine form offers 11, 15, 20 and 25
  ReadOnly<std::vector<ZigbeeDevice>> devices;  // in the user's order

  // The "zigbee" entry of the deploy's system functions: label, PAN ID, channel and every device as
  // in the project file. The enabled flag travels only in the server components.
  Json toDeployJson() const;

  template <class R = ZigbeeSettings>
  static const auto& fields() {
    static const auto table = std::tuple{
        field("enabled", &R::enabled).savedAtOnce(), field("label", &R::label),     field("panId", &R::panId),
        field("channel", &R::channel).savedAtOnce(), field("devices", &R::devices),
    };
    return table;
  }
};

// The PAN ID as the engine form shows it: "0x" and lower-case hexadecimal digits without leading
// zeros (6754 gives "0x1a62").
std::string zigbeePanIdText(std::int64_t panId);

// The PAN ID of a typed text: trimmed and lower-cased, the first "0x" in it removed, the rest read as
// hexadecimal digits with an optional sign. None for an empty text, "0x" alone, any other character
// and a value beyond 64 bits (refused, never wrapped).
std::optional<std::int64_t> zigbeePanIdFromText(std::string_view text);

// Instantiated once, in ZigbeeSettings.cpp.
extern template class TableRecord<ZigbeeSettings, UnknownKeys::KeptAfter>;

}  // namespace orbisane
