#include "services/NetworkScanService.h"

#include "services/GatewayExceptions.h"
#include "services/GatewayLink.h"
#include "services/NetworkScanException.h"
#include "utils/JsonRead.h"

namespace orbisane {

namespace {

constexpr const char* kScanPath = "/api/gateway/network/scan";
constexpr const char* kCancelPath = "/api/gateway/network/scan/cancel";

// The user's message for a failed scan call: the admin call's own; the invalid-response text for a
// reply that the reader refused or that does not read as HTTP; the unreachable text for a connection
// that closed or broke off.
std::string failureMessage(const std::exception& failure) {
  if (dynamic_cast<const GatewayAdminException*>(&failure)) return failure.what();
  if (dynamic_cast<const JsonTypeError*>(&failure) || dynamic_cast<const GatewayUnreadableReply*>(&failure))
    return admin_messages::kInvalidResponse;
  return admin_messages::kUnreachable;
}

GatewayAdminRequest scanRequest(const char* path, std::optional<Json> body, int timeLimitMs) {
  GatewayAdminRequest request;
  request.path = path;
  request.notFoundMessage = NetworkScanService::kNotFound;
  request.body = std::move(body);
  request.timeoutMs = timeLimitMs;
  return request;
}

template <typename T>
QFuture<T> asScanFailures(QFuture<T> future) {
  return future.onFailed(
      [](const std::exception& failure) -> T { throw NetworkScanException(failureMessage(failure)); });
}

}  // namespace

QFuture<Json> NetworkScanService::start(const GatewayLink& gateway, const QString& range, int timeLimitMs) {
  Json body = Json::object();
  if (const QString trimmed = range.trimmed(); !trimmed.isEmpty()) body["range"] = trimmed.toStdString();
  return asScanFailures(gateway.adminCall(scanRequest(kScanPath, std::move(body), timeLimitMs)));
}

QFuture<NetworkScanSnapshot> NetworkScanService::fetch(const GatewayLink& gateway, int timeLimitMs) {
  return asScanFailures(
      gateway.adminCall(scanRequest(kScanPath, std::nullopt, timeLimitMs)).then([](const Json& reply) {
        return NetworkScanSnapshot::fromJson(reply);
      }));
}

QFuture<Json> NetworkScanService::cancel(const GatewayLink& gateway, int timeLimitMs) {
  return asScanFailures(gateway.adminCall(scanRequest(kCancelPath, Json::object(), timeLimitMs)));
}

}  // namespace orbisane
