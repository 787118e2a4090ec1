#pragma once

#include <vector>

#include <QFuture>
#include <QString>
#include <QUrl>

#include "core/Json.h"
#include "models/ScannedZigbeeDevice.h"
#include "models/ZigbeeCoordinatorStatus.h"
#include "models/ZigbeeTopologyParent.h"

class QObject;

namespace orbisane {

// The client of the gateway's own Zigbee coordinator, under /api/gateway/zigbee/. Every call takes
// the gateway's base address and the deploy token (no header when it is empty), sends the JSON
// content type (on a GET too), runs on a connection of its own under a time limit for the whole
// exchange, and needs a 2xx status with "success": true. It fails with ZigbeeDiscoveryException
// carrying the user's message, or, for a reply whose fields are of the wrong JSON kind, with the
// reading error (JsonTypeError). Calls share nothing and may overlap.
class ZigbeeDiscoveryService {
 public:
  static constexpr int kTimeLimitMs = 15000;

  // Every call's reply is parsed and read on a worker thread, where its future completes. A call given
  // abortWith ends at once, its connection closed, when that object is destroyed (a dialog that no longer
  // waits for the reply).
  // Starts the coordinator; the reply object is returned as it came.
  static QFuture<Json> start(const QUrl& baseUri, const QString& deployToken, int timeLimitMs = kTimeLimitMs,
                             const QObject* abortWith = nullptr);
  // Opens the join window for the seconds (60 for a minute), or closes it with 0.
  static QFuture<Json> permitJoin(const QUrl& baseUri, const QString& deployToken, int seconds,
                                  int timeLimitMs = kTimeLimitMs, const QObject* abortWith = nullptr);
  // The devices the coordinator knows, in its order.
  static QFuture<std::vector<ScannedZigbeeDevice>> getDevices(const QUrl& baseUri, const QString& deployToken,
                                                              int timeLimitMs = kTimeLimitMs,
                                                              const QObject* abortWith = nullptr);
  static QFuture<ZigbeeCoordinatorStatus> getStatus(const QUrl& baseUri, const QString& deployToken,
                                                    int timeLimitMs = kTimeLimitMs,
                                                    const QObject* abortWith = nullptr);
  // The parent of each device in the mesh, by the device's IEEE address.
  static QFuture<ZigbeeTopology> getTopology(const QUrl& baseUri, const QString& deployToken,
                                             int timeLimitMs = kTimeLimitMs,
                                             const QObject* abortWith = nullptr);
};

namespace zigbee_messages {
inline constexpr const char* kNoResponseInTime = "Gateway did not respond within 15 seconds.";
inline constexpr const char* kUnreachable =
    "Could not reach the gateway. Check that it is online and the address is correct.";
inline constexpr const char* kInvalidResponse = "Gateway did not return a valid response.";
}  // namespace zigbee_messages

}  // namespace orbisane
