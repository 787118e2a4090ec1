#pragma once

#include <optional>
#include <vector>

#include <QFuture>
#include <QString>

#include "models/BacnetFoundDevice.h"
#include "models/BacnetMstpSettings.h"
#include "models/BacnetOfferedPoint.h"
#include "services/GatewayLink.h"

namespace orbisane {

// Asks the gateway's admin API to find BACnet devices and to list the objects of one; the tool never
// speaks BACnet itself. Holds nothing between calls. A call fails with GatewayAdminException (the
// BACnet text for a gateway without the endpoint), or, for a reply field of the wrong JSON kind, with
// JsonTypeError; either text is for the user. Replies are read on a worker thread, where the futures
// complete.
class BacnetClient {
 public:
  static constexpr int kDiscoverLimitMs = 60'000;
  static constexpr int kObjectsLimitMs = 120'000;
  static constexpr const char* kNotFound = "This gateway does not have BACnet yet. Update its runtime first.";

  // The devices that answered at the address (empty: the whole network, or with a line the whole
  // MS/TP line), in reply order. A line is sent whole, its "enabled" included.
  static QFuture<std::vector<BacnetFoundDevice>> discover(const GatewayLink& gateway, const QString& address,
                                                          const std::optional<BacnetMstpSettings>& line,
                                                          int timeLimitMs = kDiscoverLimitMs);
  // The objects the device offers, in reply order; the line's values go along only for an MS/TP
  // address.
  static QFuture<std::vector<BacnetOfferedPoint>> objects(const GatewayLink& gateway, const QString& address,
                                                          int deviceInstance,
                                                          const std::optional<BacnetMstpSettings>& line,
                                                          int timeLimitMs = kObjectsLimitMs);
};

}  // namespace orbisane
