/*
 * Turns each step of finding and pairing an Apple TV into one admin call. The calls share one
 * request builder, so they have the same time limit, not-found text and abort scope. Discovery and
 * the pairing start read their reply into models in a continuation, where a throw fails the
 * returned future; the finishing call hands the raw reply on.
 */
#include "services/AppleTvClient.h"

namespace orbisane {

namespace {

QFuture<Json> post(const GatewayLink& gateway, const char* path, Json body, const QObject* scope) {
  GatewayAdminRequest request;
  request.path = path;
  request.notFoundMessage = AppleTvClient::kNotFound;
  request.body = std::move(body);
  request.timeoutMs = AppleTvClient::kLimitMs;
  request.abortWith = scope;
  return gateway.adminCall(request);
}

}  // namespace

QFuture<std::vector<AppleTvFound>> AppleTvClient::discover(const GatewayLink& gateway, const QObject* scope) {
  return post(gateway, "/api/gateway/appletv/discover", Json::object(), scope).then([](const Json& reply) {
    return AppleTvFound::listFromReply(reply);
  });
}

QFuture<AppleTvPairing> AppleTvClient::startPairing(const GatewayLink& gateway, const QString& deviceId,
                                                    const QString& kind, const QObject* scope) {
  const Json body = {{"deviceId", deviceId.toStdString()}, {"kind", kind.toStdString()}};
  return post(gateway, "/api/gateway/appletv/pair/start", body, scope).then([](const Json& reply) {
    return AppleTvPairing::fromJson(reply);
  });
}

QFuture<Json> AppleTvClient::finishPairing(const GatewayLink& gateway, const QString& pairingId,
                                           const QString& pin, const QObject* scope) {
  // Only the PIN is trimmed, so a typed " 1234 " goes out as "1234"; the pairing id is sent
  // exactly as the caller kept it.
  const Json body = {{"pairingId", pairingId.toStdString()}, {"pin", pin.trimmed().toStdString()}};
  return post(gateway, "/api/gateway/appletv/pair/finish", body, scope);
}

}  // namespace orbisane
