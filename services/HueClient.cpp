/*
 * Builds one GatewayAdminRequest for each Hue operation and hands it to the gateway's adminCall().
 * hueRequest() fills in what they share; each operation adds its own body, query or time limit.
 * The JSON reply becomes a model in a continuation, except for pair(), which passes it on as it
 * came.
 */
#include "services/HueClient.h"

namespace orbisane {

namespace {

GatewayAdminRequest hueRequest(const char* path, const QObject* scope) {
  GatewayAdminRequest request;
  request.path = path;
  request.notFoundMessage = HueClient::kNotFound;
  request.abortWith = scope;
  return request;
}

}  // namespace

QFuture<std::vector<HueFoundBridge>> HueClient::discover(const GatewayLink& gateway, const QObject* scope) {
  GatewayAdminRequest request = hueRequest("/api/gateway/hue/discover", scope);
  request.body = Json::object();
  request.timeoutMs = kLongLimitMs;
  // A failed call skips this step, and its exception reaches the returned future.
  return gateway.adminCall(request).then(
      [](const Json& reply) { return HueFoundBridge::listFromReply(reply); });
}

QFuture<Json> HueClient::pair(const GatewayLink& gateway, const QString& host, const QObject* scope) {
  GatewayAdminRequest request = hueRequest("/api/gateway/hue/pair", scope);
  request.body = Json{{"host", host.toStdString()}};
  // No time limit is set here, so the request keeps its default.
  return gateway.adminCall(request);
}

QFuture<HueCatalog> HueClient::resources(const GatewayLink& gateway, const QString& host,
                                         const QObject* scope) {
  GatewayAdminRequest request = hueRequest("/api/gateway/hue/resources", scope);
  request.query = {{"host", host}};
  request.timeoutMs = kLongLimitMs;
  return gateway.adminCall(request).then([](const Json& reply) { return HueCatalog::fromJson(reply); });
}

}  // namespace orbisane
