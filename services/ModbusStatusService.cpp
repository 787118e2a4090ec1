/*
 * Fills in one request for the gateway's diagnostics path and hands it to the shared status call,
 * with ModbusStatusException as the failure type and listFromDiagnostics as the function that
 * turns the reply into the list.
 */
#include "services/ModbusStatusService.h"

namespace orbisane {

QFuture<std::vector<ModbusBusStatus>> ModbusStatusService::fetch(const QUrl& baseUri,
                                                                 const QString& deployToken, int timeLimitMs,
                                                                 const QObject* abortWith) {
  GatewayAdminRequest request;
  request.baseUri = baseUri;
  request.path = QStringLiteral("/api/gateway/diagnostics/status");
  request.deployToken = deployToken;
  request.timeoutMs = timeLimitMs;
  request.abortWith = abortWith;
  request.notFoundMessage = kNotFound;
  return gatewayStatusCall<ModbusStatusException>(request, &ModbusBusStatus::listFromDiagnostics);
}

}  // namespace orbisane
