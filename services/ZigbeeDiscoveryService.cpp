#include "services/ZigbeeDiscoveryService.h"

#include <optional>
#include <string>

#include <QNetworkRequest>

#include "services/GatewayDeployService.h"
#include "services/GatewayExceptions.h"
#include "services/GatewayJson.h"
#include "services/HttpExchange.h"
#include "services/ZigbeeDiscoveryException.h"
#include "services/ZigbeeNotFound.h"

namespace orbisane {

namespace {

[[noreturn]] void fail(const std::string& message) { throw ZigbeeDiscoveryException(message); }

// The message of a reply that is no success; a refused token is marked as such.
[[noreturn]] void failReply(const std::string& message, int status, const QString& deployToken) {
  if (refusesToken(status))
    throw RefusedByGateway<ZigbeeDiscoveryException>(message, deployToken.trimmed().isEmpty());
  fail(message);
}

// The reply object of a finished exchange. Whether the reply is a JSON object is decided before its
// status is looked at, so an error page that is not JSON reads as an invalid response.
Json replyOf(const HttpResult& result, const QString& deployToken) {
  using namespace zigbee_messages;
  if (result.timedOut) fail(kNoResponseInTime);
  // A gateway that answered with something that does not read as an HTTP reply.
  if (result.unreadable) fail(kInvalidResponse);
  // A connection that fails or breaks off while sending or waiting: the gateway was not reached.
  if (result.socketFailure || !result.transportError.isEmpty()) fail(kUnreachable);
  const std::optional<Json> reply = result.oversize ? std::nullopt : gatewayReplyObject(result.body);
  if (!reply) failReply(kInvalidResponse, result.status, deployToken);
  if (result.status == 404) fail(kNotFound);
  const auto success = reply->find("success");
  const bool succeeded = success != reply->end() && *success == Json(true);
  if (result.status >= 200 && result.status <= 299 && succeeded) return *reply;
  const auto error = reply->find("error");
  if (error != reply->end() && error->is_string()) {
    // A gateway that echoes the token back never gets it shown.
    failReply(GatewayDeployService::withoutDeployToken(error->get<std::string>(), deployToken), result.status,
              deployToken);
  }
  failReply("Gateway returned " + std::to_string(result.status) + ".", result.status, deployToken);
}

// One exchange under /api/gateway/zigbee/: a POST always carries a JSON body ({} when none is given),
// a GET none; both carry the JSON content type.
QFuture<Json> request(const QUrl& baseUri, const QString& path, const QString& deployToken,
                      std::optional<Json> body, int timeLimitMs, const QObject* abortWith) {
  QUrl target = baseUri;
  target.setPath(path);
  target.setQuery(QString());
  QNetworkRequest request(target);
  request.setRawHeader("content-type", "application/json; charset=utf-8");
  GatewayDeployService::setDeployToken(request, deployToken);
  const QByteArray method = body ? "POST" : "GET";
  const QByteArray sent = body ? gatewayRequestBody(*body) : QByteArray();
  // The reply is parsed, and read by the caller's reader, on a worker thread, never on the window's.
  return HttpExchange::send(request, method, sent, timeLimitMs, HttpExchange::kMaxStatusReplyBytes, abortWith)
      .then(QtFuture::Launch::Async,
            [deployToken](const HttpResult& result) { return replyOf(result, deployToken); });
}

}  // namespace

QFuture<Json> ZigbeeDiscoveryService::start(const QUrl& baseUri, const QString& deployToken, int timeLimitMs,
                                            const QObject* abortWith) {
  return request(baseUri, "/api/gateway/zigbee/start", deployToken, Json::object(), timeLimitMs, abortWith);
}

QFuture<Json> ZigbeeDiscoveryService::permitJoin(const QUrl& baseUri, const QString& deployToken, int seconds,
                                                 int timeLimitMs, const QObject* abortWith) {
  return request(baseUri, "/api/gateway/zigbee/permit-join", deployToken, Json{{"seconds", seconds}},
                 timeLimitMs, abortWith);
}

QFuture<std::vector<ScannedZigbeeDevice>> ZigbeeDiscoveryService::getDevices(const QUrl& baseUri,
                                                                             const QString& deployToken,
                                                                             int timeLimitMs,
                                                                             const QObject* abortWith) {
  return request(baseUri, "/api/gateway/zigbee/devices", deployToken, std::nullopt, timeLimitMs, abortWith)
      .then([](const Json& reply) { return scannedZigbeeDevicesFromReply(reply); });
}

QFuture<ZigbeeCoordinatorStatus> ZigbeeDiscoveryService::getStatus(const QUrl& baseUri,
                                                                   const QString& deployToken,
                                                                   int timeLimitMs,
                                                                   const QObject* abortWith) {
  return request(baseUri, "/api/gateway/zigbee/status", deployToken, std::nullopt, timeLimitMs, abortWith)
      .then([](const Json& reply) { return ZigbeeCoordinatorStatus::fromJson(reply); });
}

QFuture<ZigbeeTopology> ZigbeeDiscoveryService::getTopology(const QUrl& baseUri, const QString& deployToken,
                                                            int timeLimitMs, const QObject* abortWith) {
  return request(baseUri, "/api/gateway/zigbee/topology", deployToken, Json::object(), timeLimitMs, abortWith)
      .then([](const Json& reply) { return zigbeeTopologyFromReply(reply); });
}

}  // namespace orbisane
