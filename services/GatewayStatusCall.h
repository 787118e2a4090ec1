#pragma once

#include <exception>
#include <string>
#include <type_traits>

#include <QFuture>

#include "core/Json.h"
#include "services/GatewayAdminCall.h"
#include "services/GatewayExceptions.h"

namespace orbisane {

namespace gateway_status {

// The limit of a status read of the diagnostics, for the whole exchange.
inline constexpr int kTimeLimitMs = 8000;

// The user's message for a failed status call: the admin call's own message, a reply that the
// reader refused with its reason, no valid response for a reply that does not read as HTTP, or an
// unreachable gateway for a connection that broke off.
std::string failureMessage(const std::exception& failure);

}  // namespace gateway_status

// A status call of the diagnostics: the admin call (request.path on request.baseUri, the token header
// when there is a token) without the special texts for 401, 403 and a 404 page (a JSON 404 gives the
// request's not-found message), whose reply object the reader turns into the result. Every failure,
// the reader's included, becomes an E carrying the user's message.
template <typename E, typename Read>
auto gatewayStatusCall(GatewayAdminRequest request, Read read)
    -> QFuture<std::invoke_result_t<Read, const Json&>> {
  using Result = std::invoke_result_t<Read, const Json&>;
  request.statusTexts = false;
  return gatewayAdminCall(request)
      .then([read](const Json& reply) { return read(reply); })
      .onFailed([](const std::exception& failure) -> Result {
        if (const GatewayTokenRefusal* refusal = tokenRefusalOf(failure))
          throw RefusedByGateway<E>(gateway_status::failureMessage(failure), refusal->withoutToken());
        throw E(gateway_status::failureMessage(failure));
      });
}

}  // namespace orbisane
