#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "models/NetworkInput.h"
#include "models/NetworkNode.h"
#include "models/TableRecord.h"

namespace orbisane {

// The network monitor: the tree of the site's network that the gateway checks, and its internet
// check (project key "networkMonitor"). Read strictly; the check interval is kept within 5 to 300
// seconds and the failed checks before "down" within 1 to 10, both cut toward zero first. A present
// empty target list stays empty. Keys the record does not know are kept after its own.
struct NetworkMonitorSettings : TableRecord<NetworkMonitorSettings, UnknownKeys::KeptAfter> {
  static constexpr std::string_view projectKey = "networkMonitor";

  ReadOnly<bool> enabled;
  ReadOnly<int> intervalSec{15};
  ReadOnly<int> failThreshold{3};
  ReadOnly<bool> internetEnabled{true};
  ReadOnly<std::vector<std::string>> internetTargets{defaultInternetTargets()};
  ReadOnly<std::vector<NetworkNode>> nodes;  // flat, in the order they were made or added

  template <class R = NetworkMonitorSettings>
  static const auto& fields() {
    static const auto table = std::tuple{
        field("enabled", &R::enabled).savedAtOnce(),
        field("intervalSec", &R::intervalSec).clampedTo(5, 300),
        field("failThreshold", &R::failThreshold).clampedTo(1, 10),
        field("internetEnabled", &R::internetEnabled),
        field("internetTargets", &R::internetTargets),
        field("nodes", &R::nodes),
    };
    return table;
  }

  // "1.1.1.1" and "8.8.8.8".
  static std::vector<std::string> defaultInternetTargets();

  // The "network-monitor" entry of the deploy's system functions: intervalSec, failThreshold, the
  // internet check with its targets trimmed and kept only when they are IPv4 addresses (the two
  // defaults when none is left), and every node, monitored or not.
  Json toDeployJson() const;
};

// The monitor's values as pickable inputs: the five fixed ones (status line, health, internet,
// devices down, devices watched), then one per node in node order, enabled or not.
std::vector<NetworkInput> networkMonitorAsPickerInputs(const NetworkMonitorSettings& settings);

// Instantiated once, in NetworkMonitorSettings.cpp.
extern template class TableRecord<NetworkMonitorSettings, UnknownKeys::KeptAfter>;

}  // namespace orbisane
