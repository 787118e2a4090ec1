#pragma once

#include <cstdint>

#include "core/Json.h"

namespace orbisane {

// The state of the gateway's Zigbee coordinator: whether it runs, whether its join window is open
// and how many devices it knows. Read strictly; a number keeps its whole part.
struct ZigbeeCoordinatorStatus {
  bool running = false;
  bool permitJoin = false;
  std::int64_t deviceCount = 0;

  static ZigbeeCoordinatorStatus fromJson(const Json& map);
  bool operator==(const ZigbeeCoordinatorStatus&) const = default;
};

}  // namespace orbisane
