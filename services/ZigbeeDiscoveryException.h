#pragma once

#include <stdexcept>

namespace orbisane {

// A failed call of the gateway's Zigbee coordinator. Its text is exactly the message for the user.
class ZigbeeDiscoveryException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace orbisane
