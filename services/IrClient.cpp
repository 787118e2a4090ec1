/*
 * Sends the IR operations to the gateway's admin endpoints and turns each JSON reply into a typed
 * result. The calls share one path: each builds a body with the broker record and the blaster,
 * hands it to post with its own endpoint and time limit, and converts the reply in a continuation.
 * That continuation runs only when the request succeeded, so a failure passes it by and reaches
 * the caller's future, changed only by the masking in post. An exception thrown while a reply is
 * converted becomes the failure of that future too.
 */
#include "services/IrClient.h"

#include "models/IrReplyFields.h"
#include "services/GatewayExceptions.h"
#include "utils/SecretValues.h"

namespace orbisane {

namespace {

// The call with the body; a gateway's message that repeats the broker's password shows it masked.
QFuture<Json> post(const GatewayLink& gateway, const char* path, Json body, int timeLimitMs,
                   const QObject* scope) {
  // Copied out before the body is moved into the request below, because body no longer holds the
  // record after that.
  const std::string password = body["broker"].value("password", std::string());
  GatewayAdminRequest request;
  request.path = QString::fromLatin1(path);
  request.notFoundMessage = IrClient::kNotFound;
  request.body = std::move(body);
  request.timeoutMs = timeLimitMs;
  request.abortWith = scope;
  return gateway.adminCall(std::move(request))
      .onFailed([password](const GatewayAdminException& failure) -> Json {
        const std::string text = failure.what();
        // Empty text is found in every message, so an empty password is ruled out first. The bare
        // throw passes the original failure on; only a message that holds the password is replaced
        // by a new exception.
        if (password.empty() || text.find(password) == std::string::npos) throw;
        throw GatewayAdminException(withSecretMasked(text, password, "***"));
      });
}

}  // namespace

Json IrClient::body(const IrBroker& broker, const IrBlaster& blaster, const Json& extras) {
  Json map = {{"blaster", blaster.toRequestJson()}, {"broker", broker.toJson()}};
  // An extra key named "blaster" or "broker" would replace the entry set above, so the callers
  // here keep to other names.
  for (const auto& [key, value] : extras.items()) map[key] = value;
  return map;
}

Json IrClient::restoreBody(const IrBroker& broker, const IrBlaster& blaster) {
  return {{"blasterId", blaster.id()}, {"broker", broker.toJson()}};
}

std::string IrClient::learnedCode(const Json& reply) {
  // A code in the reply wins over "stored": with "irData" of "A1" and "stored" of true the result
  // is "A1".
  std::string code = ir_reply::text(reply, "irData");
  if (!code.empty()) return code;
  const Json* stored = ir_reply::present(reply, "stored");
  // A "stored" of false says that nothing was kept.
  if (stored != nullptr && *stored != Json(false)) return kStoredInBlaster;
  return {};
}

QFuture<std::string> IrClient::learn(const GatewayLink& gateway, const IrBroker& broker,
                                     const IrBlaster& blaster, int slot, int channel,
                                     const QObject* scope) const {
  return post(gateway, "/api/gateway/ir/learn", body(broker, blaster, {{"slot", slot}, {"channel", channel}}),
              limits_.learnMs, scope)
      .then([](const Json& reply) { return learnedCode(reply); });
}

QFuture<IrClient::Done> IrClient::cancelLearn(const GatewayLink& gateway, const IrBroker& broker,
                                              const IrBlaster& blaster, const QObject* scope) const {
  return post(gateway, "/api/gateway/ir/learn-cancel", body(broker, blaster), limits_.cancelLearnMs, scope)
      .then([](const Json&) { return Done{}; });
}

QFuture<IrClient::Done> IrClient::send(const GatewayLink& gateway, const IrBroker& broker,
                                       const IrBlaster& blaster, int slot, int channel,
                                       const std::string& irData, const QObject* scope) const {
  const Json extras = {{"slot", slot}, {"irData", irData}, {"channel", channel}};
  return post(gateway, "/api/gateway/ir/emit", body(broker, blaster, extras), limits_.sendMs, scope)
      .then([](const Json&) { return Done{}; });
}

QFuture<IrBlasterInfo> IrClient::info(const GatewayLink& gateway, const IrBroker& broker,
                                      const IrBlaster& blaster, const QObject* scope) const {
  return post(gateway, "/api/gateway/ir/info", body(broker, blaster), limits_.infoMs, scope)
      .then([](const Json& reply) { return IrBlasterInfo::fromReply(reply); });
}

QFuture<IrRestoreResult> IrClient::restore(const GatewayLink& gateway, const IrBroker& broker,
                                           const IrBlaster& blaster, const QObject* scope) const {
  return post(gateway, "/api/gateway/ir/restore", restoreBody(broker, blaster), limits_.restoreMs, scope)
      .then([](const Json& reply) { return IrRestoreResult::fromReply(reply); });
}

}  // namespace orbisane
