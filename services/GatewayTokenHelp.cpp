#include "services/GatewayTokenHelp.h"

#include "services/GatewayAdminCall.h"
#include "services/GatewayExceptions.h"

namespace orbisane {

std::string explainedFailure(const std::exception& failure) {
  return explainedFailure(failure, failure.what());
}

std::string explainedFailure(const std::exception& failure, const std::string& message) {
  const GatewayTokenRefusal* refusal = tokenRefusalOf(failure);
  if (!refusal) return message;
  const std::string help = refusal->withoutToken() ? token_help::kNoToken : token_help::kWrongToken;
  // A message that already names the deploy token and where to set it needs no more.
  if (message == help || (!refusal->withoutToken() && message == admin_messages::kRefused)) return message;
  return message.empty() ? help : message + "\n" + help;
}

}  // namespace orbisane
