#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "models/EngineSettings.h"

namespace orbisane {

// The gateway's KNX engine and its KNXnet/IP interface (project key "knxEngine").
class KnxEngineSettings : public EngineSettings<KnxEngineSettings> {
 public:
  static constexpr std::string_view projectKey = "knxEngine";

  struct Changes {
    std::optional<bool> enabled;
    std::optional<std::string> label;
    std::optional<bool> knxNetIpInterfaceEnabled;
    std::optional<bool> knxNetIpRoutingEnabled;
    std::optional<bool> knxNetIpDiscoveryEnabled;
    std::optional<int> knxNetIpClientCount;
  };

  static KnxEngineSettings fromJson(Json map);
  KnxEngineSettings copyWith(const Changes& changes) const;

  const std::string& label() const { return label_; }
  bool knxNetIpInterfaceEnabled() const { return knxNetIpInterfaceEnabled_; }
  bool knxNetIpRoutingEnabled() const { return knxNetIpRoutingEnabled_; }
  bool knxNetIpDiscoveryEnabled() const { return knxNetIpDiscoveryEnabled_; }
  int knxNetIpClientCount() const { return knxNetIpClientCount_; }

 private:
  std::string label_ = "KNX";
  bool knxNetIpInterfaceEnabled_ = true;
  bool knxNetIpRoutingEnabled_ = true;
  bool knxNetIpDiscoveryEnabled_ = true;
  int knxNetIpClientCount_ = 4;  // not limited when read; the form keeps it within 1 to 32
};

}  // namespace orbisane
