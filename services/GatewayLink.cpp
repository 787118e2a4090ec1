#include "services/GatewayLink.h"

namespace orbisane {

GatewayLink::GatewayLink(QString address, QString deployToken)
    : address_(std::move(address)), deployToken_(std::move(deployToken)) {}

QString GatewayLink::address() const { return GatewayDeployService::normalizeAddress(address_); }

QUrl GatewayLink::baseUri() const { return GatewayDeployService::baseUri(address_); }

QFuture<Json> GatewayLink::adminCall(GatewayAdminRequest request) const {
  request.baseUri = baseUri();
  request.deployToken = deployToken_;
  return gatewayAdminCall(request);
}

QFuture<void> GatewayLink::checkHealth() const { return GatewayDeployService::checkHealth(baseUri()); }

QFuture<Json> GatewayLink::deploy(const Json& payload,
                                  GatewayDeployService::ProgressCallback onProgress) const {
  return GatewayDeployService::deploy(baseUri(), deployToken_, std::move(onProgress), payload);
}

}  // namespace orbisane
