#include "services/GatewayAdminCall.h"

#include "services/GatewayDeployService.h"
#include "services/GatewayExceptions.h"
#include "services/GatewayJson.h"
#include "services/HttpExchange.h"

namespace orbisane {

namespace {

// The query with every character outside the unreserved ones percent-encoded.
QString encodedQuery(const std::vector<std::pair<QString, QString>>& items) {
  QByteArray query;
  for (const auto& [key, value] : items) {
    if (!query.isEmpty()) query += '&';
    query += QUrl::toPercentEncoding(key) + '=' + QUrl::toPercentEncoding(value);
  }
  return QString::fromLatin1(query);
}

QNetworkRequest requestFor(const GatewayAdminRequest& call) {
  QUrl target = call.baseUri;
  target.setPath(call.path);
  if (!call.query.empty()) target.setQuery(encodedQuery(call.query), QUrl::StrictMode);
  QNetworkRequest request(target);
  GatewayDeployService::setDeployToken(request, call.deployToken);
  if (call.body) request.setRawHeader("content-type", "application/json; charset=utf-8");
  return request;
}

[[noreturn]] void fail(const std::string& message) { throw GatewayAdminException(message); }

// What the call needs to read its reply.
struct ReplyRules {
  QString notFoundMessage;
  QString deployToken;
  bool statusTexts = true;
  bool successMustBeTrue = false;
};

// The message of a reply that is no success; a refused token is marked as such.
[[noreturn]] void failReply(const std::string& message, int status, const ReplyRules& rules) {
  if (refusesToken(status))
    throw RefusedByGateway<GatewayAdminException>(message, rules.deployToken.trimmed().isEmpty());
  fail(message);
}

Json replyOf(const HttpResult& result, const ReplyRules& rules) {
  using namespace admin_messages;
  if (result.timedOut) fail(kNoResponseInTime);
  if (result.socketFailure) fail(kUnreachable);
  if (result.unreadable) throw GatewayUnreadableReply(result.transportError.toStdString());
  if (!result.transportError.isEmpty()) throw std::runtime_error(result.transportError.toStdString());
  if (rules.statusTexts && refusesToken(result.status)) failReply(kRefused, result.status, rules);
  if (rules.statusTexts && result.status == 404 && !rules.notFoundMessage.isEmpty())
    fail(rules.notFoundMessage.toStdString());
  const std::optional<Json> reply = result.oversize ? std::nullopt : gatewayReplyObject(result.body);
  if (!reply) failReply(kInvalidResponse, result.status, rules);
  // The gateway's own answer in JSON that it has no such path: it does not offer the service yet. Calls
  // without the status texts (the diagnostics' status calls) read a 404 page that is no JSON as no valid
  // response above, and give their not-found message only here.
  if (result.status == 404 && !rules.notFoundMessage.isEmpty()) fail(rules.notFoundMessage.toStdString());
  const auto success = reply->find("success");
  const bool succeeded = rules.successMustBeTrue ? success != reply->end() && *success == Json(true)
                                                 : success == reply->end() || *success != Json(false);
  if (result.status >= 200 && result.status <= 299 && succeeded) return *reply;
  const auto error = reply->find("error");
  if (error != reply->end() && error->is_string())
    failReply(GatewayDeployService::withoutDeployToken(error->get<std::string>(), rules.deployToken),
              result.status, rules);
  failReply("Gateway returned " + std::to_string(result.status) + ".", result.status, rules);
}

}  // namespace

QFuture<Json> gatewayAdminCall(const GatewayAdminRequest& call) {
  const QByteArray method = call.body ? "POST" : "GET";
  const QByteArray body = call.body ? gatewayRequestBody(*call.body) : QByteArray();
  // A reply of up to the cap's megabytes is parsed on a worker thread, never on the window's.
  return HttpExchange::send(requestFor(call), method, body, call.timeoutMs,
                            HttpExchange::kMaxStatusReplyBytes, call.abortWith)
      .then(QtFuture::Launch::Async, [rules = ReplyRules{call.notFoundMessage, call.deployToken,
                                                         call.statusTexts, call.successMustBeTrue}](
                                         const HttpResult& result) { return replyOf(result, rules); });
}

}  // namespace orbisane
