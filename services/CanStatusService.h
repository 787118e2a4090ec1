#pragma once

#include <stdexcept>

#include <QFuture>
#include <QString>
#include <QUrl>

#include "services/CanSnapshot.h"
#include "services/GatewayStatusCall.h"

namespace orbisane {

// A failed exchange with the gateway's CAN port. Its text is exactly the message for the user.
class CanStatusException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The CAN port of the deployed gateway: its status and frames, and sending one frame through it. Each
// call sends the token header when there is a token, and fails with CanStatusException.
class CanStatusService {
 public:
  static constexpr const char* kNotFound =
      "This gateway does not have CAN diagnostics yet. Update its runtime first.";

  // GET /api/gateway/can/frames?limit=100.
  // Given abortWith, the read ends at once when that object is destroyed.
  static QFuture<CanSnapshot> fetch(const QUrl& baseUri, const QString& deployToken,
                                    int timeLimitMs = gateway_status::kTimeLimitMs,
                                    const QObject* abortWith = nullptr);

  // POST /api/gateway/can/send with the id and data as typed (the gateway checks them); gives the
  // gateway's text of the frame it sent, empty when it names none.
  static QFuture<QString> send(const QUrl& baseUri, const QString& canId, const QString& data,
                               const QString& deployToken, bool extended,
                               int timeLimitMs = gateway_status::kTimeLimitMs);
};

}  // namespace orbisane
