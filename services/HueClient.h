#pragma once

#include <vector>

#include <QFuture>
#include <QString>

#include "core/Json.h"
#include "models/HueCatalog.h"
#include "models/HueFoundBridge.h"
#include "services/GatewayLink.h"

class QObject;

namespace orbisane {

// Asks the gateway to find the Hue bridge, to pair with it and to list what it offers; the gateway,
// not this computer, talks to the bridge and keeps its key. Holds nothing between calls. A call fails
// with GatewayAdminException (the Hue text for a gateway without the endpoint), or, for a reply field
// of the wrong JSON kind, with JsonTypeError; either text is for the user. `scope`: the request is
// aborted once that object is gone (a dialog's runner).
class HueClient {
 public:
  static constexpr int kLongLimitMs = 40'000;
  static constexpr const char* kNotFound =
      "This gateway does not have Philips Hue yet. Update its runtime first.";

  static QFuture<std::vector<HueFoundBridge>> discover(const GatewayLink& gateway,
                                                       const QObject* scope = nullptr);
  // Success: the gateway now holds a key for the bridge at the host. The reply holds nothing of use.
  static QFuture<Json> pair(const GatewayLink& gateway, const QString& host, const QObject* scope = nullptr);
  static QFuture<HueCatalog> resources(const GatewayLink& gateway, const QString& host,
                                       const QObject* scope = nullptr);
};

}  // namespace orbisane
