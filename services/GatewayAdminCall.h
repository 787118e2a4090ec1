#pragma once

#include <optional>
#include <utility>
#include <vector>

#include <QFuture>
#include <QString>
#include <QUrl>

class QObject;

#include "core/Json.h"

namespace orbisane {

// One request to the gateway's admin API: POST with a JSON body when one is given (an empty object
// counts), else GET; the deploy-token header when the token is not empty. Completes with the reply's
// JSON object, or fails with GatewayAdminException carrying the user's message. A time limit that
// passes aborts the request. The reply is parsed on a worker thread and the future completes there:
// a caller on the window's thread takes the result through a watcher.
struct GatewayAdminRequest {
  QUrl baseUri;
  QString path;
  QString deployToken;
  QString notFoundMessage;  // raised when the gateway answers 404; empty: 404 follows the general rule
  // The fixed texts of 401/403 and the not-found message for any 404; without them these statuses
  // follow the general rule (the reply's "error", else "Gateway returned <status>."), except that a
  // 404 whose reply is JSON still raises the not-found message (the gateway lacks the service).
  bool statusTexts = true;
  // A reply succeeds only with "success": true; otherwise any reply without "success": false does.
  bool successMustBeTrue = false;
  std::optional<Json> body;
  // Sent in this order, every name and value percent-encoded in full (a "+" as %2B, so that no
  // server reads it as a blank).
  std::vector<std::pair<QString, QString>> query;
  int timeoutMs = 15000;
  // When given: the request is aborted once this object (a dialog's runner) is destroyed.
  const QObject* abortWith = nullptr;
};

QFuture<Json> gatewayAdminCall(const GatewayAdminRequest& request);

namespace admin_messages {
inline constexpr const char* kRefused =
    "The gateway refused the request. Check the Deploy Token in the Gateway properties.";
inline constexpr const char* kInvalidResponse = "Gateway did not return a valid response.";
inline constexpr const char* kNoResponseInTime = "Gateway did not respond in time.";
inline constexpr const char* kUnreachable =
    "Could not reach the gateway. Check that it is online and the address is correct.";
}  // namespace admin_messages

}  // namespace orbisane
