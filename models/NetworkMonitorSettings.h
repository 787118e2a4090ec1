#pragma once

#include <string_view>
#include <tuple>

#include "models/BlockRecord.h"

namespace orbisane {

// The network monitor: the nodes of the site's network that the gateway watches and its internet
// check (project key "networkMonitor"). The nodes stay JSON maps until the monitor's editor owns them.
struct NetworkMonitorSettings : BlockRecord<NetworkMonitorSettings> {
  static constexpr std::string_view projectKey = "networkMonitor";

  ReadOnly<bool> enabled;
  ReadOnly<bool> internetEnabled{true};
  ReadOnly<Json> nodes{Json::array()};  // the monitored nodes

  static const auto& fields() {
    using R = NetworkMonitorSettings;
    static const auto table = std::tuple{
        field("enabled", &R::enabled).savedAtOnce(),
        field("internetEnabled", &R::internetEnabled),
        field("nodes", &R::nodes),
    };
    return table;
  }
};

}  // namespace orbisane
