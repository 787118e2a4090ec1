#pragma once

#include <optional>
#include <string>
#include <vector>

#include <QDateTime>

#include "core/Json.h"
#include "services/NetworkScanDevice.h"

namespace orbisane {

// The state of the gateway's latest network scan.
struct NetworkScan {
  bool running = false;
  std::string phase;  // the step the scan is in; "failed" and "cancelled" end it that way
  std::vector<std::string> ranges;
  int done = 0;
  int total = 0;
  std::optional<QDateTime> finishedAt;  // in local time
  std::string error;                    // why the scan failed
  std::vector<NetworkScanDevice> devices;

  // Missing keys and null give the defaults; a "finishedAt" that is no time gives none. Any other
  // value of the wrong kind (a "running" that is not a flag, a device that is not an object) throws
  // JsonTypeError.
  static NetworkScan fromJson(const Json& map);

  bool operator==(const NetworkScan&) const = default;
};

}  // namespace orbisane
