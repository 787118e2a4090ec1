#pragma once

#include <stdexcept>
#include <string>

namespace orbisane {

// A failed call of the gateway's admin API. Its text is exactly the message for the user.
class GatewayAdminException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A failed health check, deploy upload or project-source download. Its text is the user's message.
class GatewayDeployException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace orbisane
