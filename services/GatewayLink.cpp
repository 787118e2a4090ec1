/*
 * Puts one stored address and deploy token in front of the admin, deploy and Zigbee services. Each
 * network call first tests the address as typed; a bad one comes back as a failed future, in the
 * exception type passed for that service, and nothing is sent. Otherwise the base address goes on
 * to the service, with the token for all but the health check and the owner for admin and Zigbee
 * calls.
 */
#include "services/GatewayLink.h"

#include "services/GatewayExceptions.h"
#include "services/ZigbeeDiscoveryException.h"

namespace orbisane {

namespace {

// A call to an address that cannot be a gateway's fails at once with the message that names it.
template <class Result, class Exception>
std::optional<QFuture<Result>> refusedAddress(const QString& address) {
  const std::optional<QString> problem = GatewayDeployService::addressError(address);
  if (!problem) return std::nullopt;
  // The failure travels inside the future rather than being thrown at the call, so callers handle
  // it where they handle a failed request.
  return QtFuture::makeExceptionalFuture<Result>(std::make_exception_ptr(Exception(problem->toStdString())));
}

}  // namespace

GatewayLink::GatewayLink(QString address, QString deployToken)
    : address_(std::move(address)), deployToken_(std::move(deployToken)) {}

GatewayLink GatewayLink::of(const std::optional<GatewaySeed>& settings) {
  if (!settings) return {};
  return {QString::fromStdString(settings->localIp()), QString::fromStdString(settings->deployToken())};
}

GatewayLink GatewayLink::endingWith(const QObject* owner) const {
  // Works on a copy, so this link keeps its own owner and can be scoped again for another dialog.
  GatewayLink scoped = *this;
  scoped.owner_ = owner;
  return scoped;
}

QString GatewayLink::address() const { return GatewayDeployService::normalizeAddress(address_); }

QUrl GatewayLink::baseUri() const { return GatewayDeployService::baseUri(address_); }

QFuture<Json> GatewayLink::adminCall(GatewayAdminRequest request) const {
  if (auto refused = refusedAddress<Json, GatewayAdminException>(address_)) return *refused;
  request.baseUri = baseUri();
  request.deployToken = deployToken_;
  // An abort object that the caller already set wins over the link's owner. The owner is held in a
  // QPointer, so it reads null once destroyed, and a later call then runs without one.
  if (request.abortWith == nullptr) request.abortWith = owner_.data();
  return gatewayAdminCall(request);
}

QFuture<void> GatewayLink::checkHealth() const {
  if (auto refused = refusedAddress<void, GatewayDeployException>(address_)) return *refused;
  return GatewayDeployService::checkHealth(baseUri());
}

QFuture<Json> GatewayLink::deploy(const Json& payload,
                                  GatewayDeployService::ProgressCallback onProgress) const {
  if (auto refused = refusedAddress<Json, GatewayDeployException>(address_)) return *refused;
  return GatewayDeployService::deploy(baseUri(), deployToken_, std::move(onProgress), payload);
}

QFuture<Json> GatewayLink::zigbeeStart(int timeLimitMs) const {
  if (auto refused = refusedAddress<Json, ZigbeeDiscoveryException>(address_)) return *refused;
  return ZigbeeDiscoveryService::start(baseUri(), deployToken_, timeLimitMs, owner_.data());
}

QFuture<Json> GatewayLink::zigbeePermitJoin(int seconds, int timeLimitMs) const {
  if (auto refused = refusedAddress<Json, ZigbeeDiscoveryException>(address_)) return *refused;
  return ZigbeeDiscoveryService::permitJoin(baseUri(), deployToken_, seconds, timeLimitMs, owner_.data());
}

QFuture<std::vector<ScannedZigbeeDevice>> GatewayLink::zigbeeDevices(int timeLimitMs) const {
  if (auto refused = refusedAddress<std::vector<ScannedZigbeeDevice>, ZigbeeDiscoveryException>(address_))
    return *refused;
  return ZigbeeDiscoveryService::getDevices(baseUri(), deployToken_, timeLimitMs, owner_.data());
}

}  // namespace orbisane
