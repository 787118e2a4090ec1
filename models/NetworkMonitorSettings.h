#pragma once

#include <optional>
#include <string_view>

#include "models/EngineSettings.h"

namespace orbisane {

// The network monitor: the nodes of the site's network that the gateway watches and its internet
// check (project key "networkMonitor"). The nodes stay JSON maps until the monitor's editor owns them.
class NetworkMonitorSettings : public EngineSettings<NetworkMonitorSettings> {
 public:
  static constexpr std::string_view projectKey = "networkMonitor";

  struct Changes {
    std::optional<bool> enabled;
    std::optional<bool> internetEnabled;
    std::optional<Json> nodes;  // a list of node maps
  };

  static NetworkMonitorSettings fromJson(Json map);
  NetworkMonitorSettings copyWith(const Changes& changes) const;

  bool internetEnabled() const { return internetEnabled_; }
  // The monitored nodes; an empty list when there are none.
  const Json& nodes() const { return block_.list("nodes"); }

 private:
  bool internetEnabled_ = true;
};

}  // namespace orbisane
