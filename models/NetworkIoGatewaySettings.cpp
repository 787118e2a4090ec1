/*
 * Builds the deploy entry of the network I/O gateway key by key, so unknown keys kept in the block
 * itself do not reach the gateway.
 */
#include "models/NetworkIoGatewaySettings.h"

#include "models/TableRecordDefinitions.h"

namespace orbisane {

Json NetworkIoGatewaySettings::toDeployJson() const {
  return Json{
      {"label", label()},
      {"defaultTimeoutMs", defaultTimeoutMs()},
      {"useKnxGateway", useKnxGateway()},
      {"inputs", field_json::write(inputs())},
      {"outputs", field_json::write(outputs())},
  };
}

template class TableRecord<NetworkIoGatewaySettings, UnknownKeys::KeptAfter>;

}  // namespace orbisane
