#include "services/GatewayStatusCall.h"

#include "services/GatewayExceptions.h"
#include "utils/JsonRead.h"

namespace orbisane::gateway_status {

std::string failureMessage(const std::exception& failure) {
  if (dynamic_cast<const GatewayUnreadableReply*>(&failure)) return admin_messages::kInvalidResponse;
  if (dynamic_cast<const GatewayAdminException*>(&failure) || dynamic_cast<const JsonTypeError*>(&failure))
    return failure.what();
  // The transport's own failures: the connection closed or broke off while sending or receiving.
  return admin_messages::kUnreachable;
}

}  // namespace orbisane::gateway_status
