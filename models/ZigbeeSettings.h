#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "models/EngineSettings.h"

namespace orbisane {

// The gateway's own Zigbee coordinator and its paired devices (project key "zigbee"). The devices
// stay JSON maps until the Zigbee editor owns their records.
class ZigbeeSettings : public EngineSettings<ZigbeeSettings> {
 public:
  static constexpr std::string_view projectKey = "zigbee";

  struct Changes {
    std::optional<bool> enabled;
    std::optional<std::string> label;
    std::optional<int> panId;
    std::optional<int> channel;
    std::optional<Json> devices;  // a list of device maps
  };

  static ZigbeeSettings fromJson(Json map);
  ZigbeeSettings copyWith(const Changes& changes) const;

  const std::string& label() const { return label_; }
  int panId() const { return panId_; }
  int channel() const { return channel_; }
  // The paired devices in the user's order; an empty list when there are none.
  const Json& devices() const { return block_.list("devices"); }

 private:
  std::string label_ = "Zigbee";
  int panId_ = 6754;  // 0x1A62
  int channel_ = 11;
};

}  // namespace orbisane
