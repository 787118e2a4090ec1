#pragma once

#include <stdexcept>

namespace orbisane {

// A failed call of the gateway's network scan. Its text is exactly the message for the user.
class NetworkScanException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace orbisane
