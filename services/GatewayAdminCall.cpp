#include "services/GatewayAdminCall.h"

#include <QUrlQuery>

#include "services/GatewayDeployService.h"
#include "services/GatewayExceptions.h"
#include "services/HttpExchange.h"
#include "utils/JsonInput.h"

namespace orbisane {

namespace {

QNetworkRequest requestFor(const GatewayAdminRequest& call) {
  QUrl target = call.baseUri;
  target.setPath(call.path);
  QUrlQuery query;
  for (const auto& [key, value] : call.query) query.addQueryItem(key, value);
  if (!query.isEmpty()) target.setQuery(query);
  QNetworkRequest request(target);
  if (!call.deployToken.isEmpty())
    request.setRawHeader(GatewayDeployService::kTokenHeader, call.deployToken.toUtf8());
  if (call.body) request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json; charset=utf-8");
  return request;
}

[[noreturn]] void fail(const std::string& message) { throw GatewayAdminException(message); }

Json replyOf(const HttpResult& result, const QString& notFoundMessage) {
  using namespace admin_messages;
  if (result.timedOut) fail(kNoResponseInTime);
  if (result.socketFailure) fail(kUnreachable);
  if (!result.responded()) throw std::runtime_error(result.transportError.toStdString());
  if (result.status == 401 || result.status == 403) fail(kRefused);
  if (result.status == 404) fail(notFoundMessage.toStdString());
  Json reply = parseJsonInputOrDiscarded(std::string_view(result.body.constData(), result.body.size()));
  if (reply.is_discarded() || !reply.is_object()) fail(kInvalidResponse);
  const auto success = reply.find("success");
  const bool succeeded = success == reply.end() || *success != Json(false);
  if (result.status >= 200 && result.status <= 299 && succeeded) return reply;
  const auto error = reply.find("error");
  if (error != reply.end() && error->is_string()) fail(error->get<std::string>());
  fail("Gateway returned " + std::to_string(result.status) + ".");
}

}  // namespace

QFuture<Json> gatewayAdminCall(const GatewayAdminRequest& call) {
  const QByteArray method = call.body ? "POST" : "GET";
  const QByteArray body = call.body ? QByteArray::fromStdString(call.body->dump()) : QByteArray();
  const QString notFound = call.notFoundMessage;
  return HttpExchange::send(requestFor(call), method, body, call.timeoutMs)
      .then([notFound](const HttpResult& result) { return replyOf(result, notFound); });
}

}  // namespace orbisane
