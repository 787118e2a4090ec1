// The gateway link of the editing state.
#include "document/EditorShellPageState.h"
#include "services/GatewayLink.h"

namespace orbisane::document {

GatewayLink EditorShellPageState::gatewayLink() const {
  const std::optional<GatewaySeed> gateway = liveGatewaySettings();
  if (!gateway) return {};
  return {QString::fromStdString(gateway->localIp()), QString::fromStdString(gateway->deployToken())};
}

}  // namespace orbisane::document
