#pragma once

#include <QFuture>
#include <QString>

#include "core/Json.h"
#include "services/NetworkScanSnapshot.h"

namespace orbisane {

class GatewayLink;

// The gateway's scan of the networks it is connected to, under /api/gateway/network/scan: start one,
// fetch the latest one's state and devices, cancel it. Every call is an admin call of the gateway
// link (its base address, the token header when there is a token, JSON bodies) on a connection of its
// own, with a limit on the whole exchange. It fails with NetworkScanException carrying the user's
// message: the admin call's own, the missing-service text for a 404, the invalid-response text for a
// reply field of the wrong kind, and the unreachable text for a connection that broke off. Replies
// are read on a worker thread, where the futures complete; calls share nothing and may overlap.
class NetworkScanService {
 public:
  static constexpr int kTimeLimitMs = 10'000;
  static constexpr const char* kNotFound =
      "This gateway does not have the Network Monitor yet. Update its runtime first.";

  // Asks for a scan of the range (trimmed; blank: every network of the gateway). The reply object is
  // returned as it came.
  static QFuture<Json> start(const GatewayLink& gateway, const QString& range,
                             int timeLimitMs = kTimeLimitMs);
  static QFuture<NetworkScanSnapshot> fetch(const GatewayLink& gateway, int timeLimitMs = kTimeLimitMs);
  // The reply object is returned as it came.
  static QFuture<Json> cancel(const GatewayLink& gateway, int timeLimitMs = kTimeLimitMs);
};

}  // namespace orbisane
