#pragma once

#include <optional>

#include "core/Json.h"
#include "services/NetworkScan.h"

namespace orbisane {

// One fetch of the gateway's network scan: its latest scan, and whether it has to find devices by TCP
// connections because it has no ping program.
struct NetworkScanSnapshot {
  std::optional<NetworkScan> scan;  // none when the gateway never ran one
  bool pingMissing = false;

  // A "scan" that is not an object gives none; a "pingMissing" that is not a flag, or a scan field of
  // the wrong kind, throws JsonTypeError.
  static NetworkScanSnapshot fromJson(const Json& reply);

  bool operator==(const NetworkScanSnapshot&) const = default;
};

}  // namespace orbisane
