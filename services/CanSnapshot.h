#pragma once

#include <vector>

#include "services/CanBusStatus.h"
#include "services/CanFrameEntry.h"

namespace orbisane {

// One read of the gateway's CAN port: its status and the frames it saw, newest first.
struct CanSnapshot {
  CanBusStatus status;
  std::vector<CanFrameEntry> frames;

  // A "status" or "frames" of the wrong kind, or a frame that is not an object, throws JsonTypeError.
  static CanSnapshot fromJson(const Json& reply);

  bool operator==(const CanSnapshot&) const = default;
};

}  // namespace orbisane
