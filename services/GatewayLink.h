#pragma once

#include <QFuture>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <optional>

#include "core/Json.h"
#include "models/GatewaySeed.h"
#include "services/GatewayAdminCall.h"
#include "services/GatewayDeployService.h"
#include "services/ZigbeeDiscoveryService.h"

namespace orbisane {

// The gateway of the open project: its address and deploy token as the user typed them in the
// gateway properties. Every live tool reaches the gateway through this, so that each request gets the
// same base address, token header, time limits and messages. Holds no connection; copy it freely.
class GatewayLink {
 public:
  GatewayLink() = default;  // no project: the default gateway address, no token
  GatewayLink(QString address, QString deployToken);
  // The link to the gateway of these settings, address and token as typed; none: the default link.
  static GatewayLink of(const std::optional<GatewaySeed>& settings);

  // The same gateway for the calls of one dialog or tab: each admin call and Zigbee call made through the
  // copy ends at once, its connection closed and its reply dropped, when the owner is destroyed. The
  // health check and the deploy are never cut short.
  GatewayLink endingWith(const QObject* owner) const;

  // "host:port" for display and for the dialogs' address fields.
  QString address() const;
  QUrl baseUri() const;

  // The admin call at request.path with the link's base address and token (whatever the request
  // holds there).
  QFuture<Json> adminCall(GatewayAdminRequest request) const;
  QFuture<void> checkHealth() const;
  QFuture<Json> deploy(const Json& payload, GatewayDeployService::ProgressCallback onProgress) const;

  // The gateway's own Zigbee coordinator (ZigbeeDiscoveryService) at the link's base address with its
  // token; an address that cannot be a gateway's fails at once with the message that names it.
  QFuture<Json> zigbeeStart(int timeLimitMs = ZigbeeDiscoveryService::kTimeLimitMs) const;
  QFuture<Json> zigbeePermitJoin(int seconds, int timeLimitMs = ZigbeeDiscoveryService::kTimeLimitMs) const;
  QFuture<std::vector<ScannedZigbeeDevice>> zigbeeDevices(
      int timeLimitMs = ZigbeeDiscoveryService::kTimeLimitMs) const;

 private:
  QString address_;
  QString deployToken_;
  QPointer<const QObject> owner_;
};

}  // namespace orbisane
