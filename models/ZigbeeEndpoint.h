#pragma once

#include <cstdint>
#include <vector>

#include "core/Json.h"

namespace orbisane {

// One endpoint of a device as the coordinator reports it; only its input clusters are kept. Read
// strictly: its number ("ID", else "id") and its output clusters must be numbers when present, though
// they are not kept.
struct ZigbeeEndpoint {
  std::vector<std::int64_t> inputClusters;  // Zigbee Cluster Library ids

  static ZigbeeEndpoint fromJson(const Json& map);
  bool operator==(const ZigbeeEndpoint&) const = default;
};

}  // namespace orbisane
