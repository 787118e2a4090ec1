/*
 * Builds the two requests for the gateway's CAN port and hands each to gatewayStatusCall with the
 * function that turns its reply into the result. Both start from canRequest, which fills in what
 * they share: address, path, token, time limit and the not-found message. After that, fetch adds a
 * query and an abort object, and send adds a JSON body.
 */
#include "services/CanStatusService.h"

namespace orbisane {

namespace {

GatewayAdminRequest canRequest(const QUrl& baseUri, const char* path, const QString& deployToken,
                               int timeLimitMs) {
  GatewayAdminRequest request;
  request.baseUri = baseUri;
  request.path = QString::fromLatin1(path);
  request.deployToken = deployToken;
  request.timeoutMs = timeLimitMs;
  request.notFoundMessage = CanStatusService::kNotFound;
  return request;
}

// A "frame" that is missing or is not text gives an empty string instead of an error, so the send
// still counts as done.
QString frameTextOf(const Json& reply) {
  const auto frame = reply.find("frame");
  return frame != reply.end() && frame->is_string() ? QString::fromStdString(frame->get<std::string>())
                                                    : QString();
}

}  // namespace

QFuture<CanSnapshot> CanStatusService::fetch(const QUrl& baseUri, const QString& deployToken, int timeLimitMs,
                                             const QObject* abortWith) {
  GatewayAdminRequest request = canRequest(baseUri, "/api/gateway/can/frames", deployToken, timeLimitMs);
  request.abortWith = abortWith;
  request.query = {{QStringLiteral("limit"), QStringLiteral("100")}};
  return gatewayStatusCall<CanStatusException>(request, &CanSnapshot::fromJson);
}

QFuture<QString> CanStatusService::send(const QUrl& baseUri, const QString& canId, const QString& data,
                                        const QString& deployToken, bool extended, int timeLimitMs) {
  GatewayAdminRequest request = canRequest(baseUri, "/api/gateway/can/send", deployToken, timeLimitMs);
  request.body = Json{{"canId", canId.toStdString()}, {"extended", extended}, {"data", data.toStdString()}};
  return gatewayStatusCall<CanStatusException>(request, &frameTextOf);
}

}  // namespace orbisane
