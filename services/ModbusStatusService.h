#pragma once

#include <stdexcept>
#include <vector>

#include <QFuture>
#include <QString>
#include <QUrl>

#include "services/GatewayStatusCall.h"
#include "services/ModbusBusStatus.h"

namespace orbisane {

// A failed read of the gateway's Modbus status. Its text is exactly the message for the user.
class ModbusStatusException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What the deployed gateway reports about its Modbus buses and TCP devices.
class ModbusStatusService {
 public:
  static constexpr const char* kNotFound =
      "This gateway does not have Modbus diagnostics yet. Update its runtime first.";

  // GET /api/gateway/diagnostics/status, with the token header when there is a token. Fails with
  // ModbusStatusException. Given abortWith, the read ends at once when that object is destroyed.
  static QFuture<std::vector<ModbusBusStatus>> fetch(const QUrl& baseUri, const QString& deployToken,
                                                     int timeLimitMs = gateway_status::kTimeLimitMs,
                                                     const QObject* abortWith = nullptr);
};

}  // namespace orbisane
