#pragma once

#include <exception>
#include <stdexcept>
#include <string>

namespace orbisane {

// A failed call of the gateway's admin API. Its text is exactly the message for the user.
class GatewayAdminException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A reply of the gateway that does not read as HTTP (HttpResult::unreadable). The shared admin call
// raises it with the transport's words as its text; the status calls of the diagnostics and the Zigbee
// client say that the gateway returned no valid response.
class GatewayUnreadableReply : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A failed health check, deploy upload or project-source download. Its text is the user's message.
class GatewayDeployException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The mark of a call that the gateway refused with 401 or 403: the deploy token is missing or wrong.
// It remembers whether the call went without a token, so that the help can say which.
class GatewayTokenRefusal {
 public:
  explicit GatewayTokenRefusal(bool withoutToken) : withoutToken_(withoutToken) {}
  virtual ~GatewayTokenRefusal() = default;
  bool withoutToken() const { return withoutToken_; }

 private:
  bool withoutToken_;
};

// A failure of kind E (its text the user's message, as always) that the gateway's refusal of the
// token caused.
template <typename E>
class RefusedByGateway : public E, public GatewayTokenRefusal {
 public:
  RefusedByGateway(const std::string& message, bool withoutToken)
      : E(message), GatewayTokenRefusal(withoutToken) {}
};

// The mark of a deploy upload that the gateway answered without taking the project: the status of its
// reply, and whether the failure's text is the gateway's own words (the reply's "error").
class GatewayRejection {
 public:
  GatewayRejection(int status, bool gatewaysWords) : status_(status), gatewaysWords_(gatewaysWords) {}
  virtual ~GatewayRejection() = default;
  int status() const { return status_; }
  bool gatewaysWords() const { return gatewaysWords_; }

 private:
  int status_;
  bool gatewaysWords_;
};

// An upload that the gateway answered without taking the project.
class RejectedUpload : public GatewayDeployException, public GatewayRejection {
 public:
  RejectedUpload(const std::string& message, int status, bool gatewaysWords)
      : GatewayDeployException(message), GatewayRejection(status, gatewaysWords) {}
};

// The same, where the gateway refused the deploy token.
class RejectedUploadToken : public RejectedUpload, public GatewayTokenRefusal {
 public:
  RejectedUploadToken(const std::string& message, int status, bool gatewaysWords, bool withoutToken)
      : RejectedUpload(message, status, gatewaysWords), GatewayTokenRefusal(withoutToken) {}
};

// The rejection behind a failure, none when the gateway did not answer or took the project.
inline const GatewayRejection* rejectionOf(const std::exception& failure) {
  return dynamic_cast<const GatewayRejection*>(&failure);
}

// The refusal behind a failure, none when the gateway did not refuse the token.
inline const GatewayTokenRefusal* tokenRefusalOf(const std::exception& failure) {
  return dynamic_cast<const GatewayTokenRefusal*>(&failure);
}

// Whether an HTTP status is the gateway refusing the deploy token.
constexpr bool refusesToken(int status) { return status == 401 || status == 403; }

}  // namespace orbisane
