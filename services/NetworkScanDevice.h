#pragma once

#include <string>
#include <vector>

#include "core/Json.h"
#include "services/NetworkOpenPort.h"

namespace orbisane {

// One device that the gateway's network scan found, with the gateway's guess of what it is.
struct NetworkScanDevice {
  std::string ip;
  std::string mac;
  std::string hostname;
  std::vector<NetworkOpenPort> ports;  // in the gateway's order
  std::string via = "ping";            // how it answered: "ping", or another way of finding it
  bool isGateway = false;              // the network's default gateway (the router)
  std::string type = "other";          // a node type key, as the gateway guessed it

  // Missing keys and null give the defaults; a value of the wrong kind, a "latencyMs" that is not a
  // number or a port that is not an object throws JsonTypeError.
  static NetworkScanDevice fromJson(const Json& map);

  bool operator==(const NetworkScanDevice&) const = default;
};

}  // namespace orbisane
