#pragma once

#include <QFuture>

#include "core/Json.h"
#include "models/ModbusTestRead.h"
#include "services/GatewayLink.h"

namespace orbisane {

// The test read of one datapoint through the gateway's admin API ("Test Read" of the Modbus devices
// dialog): a POST of the request's body with the link's base address and deploy token. It completes
// with what the gateway read, or fails (GatewayAdminException) with the message for the user: the
// admin call's texts for a refused token, no answer in time, no connection and a reply that is no
// JSON object; the reply's "error", else "Gateway returned <status>.", for any reply without
// "success": true. The whole exchange may take the request's time-out plus extraWaitMs; then it is
// aborted.
class ModbusTestReadService {
 public:
  static constexpr const char* kPath = "/api/gateway/modbus/test-read";
  static constexpr int kExtraWaitMs = 5000;

  // How long the whole exchange may take.
  static int timeLimitMs(const ModbusTestReadRequest& request, int extraWaitMs = kExtraWaitMs);

  static QFuture<ModbusTestReadResult> testRead(const GatewayLink& gateway,
                                                const ModbusTestReadRequest& request,
                                                int extraWaitMs = kExtraWaitMs);

  // The result in a successful reply: "raw" (empty when missing or null) and "registers", each
  // truncated toward zero (none when missing or null); a reply of other kinds there is invalid.
  static ModbusTestReadResult resultOf(const Json& reply);
};

}  // namespace orbisane
