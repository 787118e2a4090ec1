#pragma once

#include <string>

#include "core/Json.h"

namespace orbisane {

// One open port that the gateway's network scan found on a device.
struct NetworkOpenPort {
  int port = 0;
  std::string service;

  // "22 ssh", or "8443" without a service.
  std::string text() const;

  // A "port" or "service" of the wrong kind throws JsonTypeError.
  static NetworkOpenPort fromJson(const Json& map);

  bool operator==(const NetworkOpenPort&) const = default;
};

}  // namespace orbisane
