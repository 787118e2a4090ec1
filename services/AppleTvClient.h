#pragma once

#include <vector>

#include <QFuture>
#include <QString>

#include "core/Json.h"
#include "models/AppleTvFound.h"
#include "models/AppleTvPairing.h"
#include "services/GatewayLink.h"

class QObject;

namespace orbisane {

// Asks the gateway to find the Apple TVs on its network and to pair with one of them, one kind at a
// time ("airplay": the remote; "companion": apps and power), each confirmed by a PIN that the TV
// shows. The keys stay on the gateway. Holds nothing between calls: the pairing id travels from the
// start reply to the finishing call through the caller. A call fails with GatewayAdminException (the
// Apple TV text for a gateway without the endpoint) or, for a reply field of the wrong JSON kind, with
// JsonTypeError. `scope`: the request is aborted once that object is gone (a dialog's runner).
class AppleTvClient {
 public:
  static constexpr int kLimitMs = 40'000;
  static constexpr const char* kNotFound =
      "This gateway does not have Apple TV control yet. Update its runtime first.";

  static QFuture<std::vector<AppleTvFound>> discover(const GatewayLink& gateway,
                                                     const QObject* scope = nullptr);
  static QFuture<AppleTvPairing> startPairing(const GatewayLink& gateway, const QString& deviceId,
                                              const QString& kind, const QObject* scope = nullptr);
  // Sends the PIN trimmed. A wrong PIN fails with the gateway's text. The reply holds nothing of use.
  static QFuture<Json> finishPairing(const GatewayLink& gateway, const QString& pairingId, const QString& pin,
                                     const QObject* scope = nullptr);
};

}  // namespace orbisane
