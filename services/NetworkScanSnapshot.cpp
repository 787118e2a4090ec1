/*
 * Reads the outer reply strictly and leaves the nested scan object to NetworkScan, whose type
 * errors pass through to the caller.
 */
#include "services/NetworkScanSnapshot.h"

#include "utils/JsonRead.h"

namespace orbisane {

NetworkScanSnapshot NetworkScanSnapshot::fromJson(const Json& reply) {
  const JsonFields fields(reply, ReadMode::Strict);
  NetworkScanSnapshot snapshot;
  if (const Json* scan = fields.value("scan"); scan != nullptr && scan->is_object())
    snapshot.scan = NetworkScan::fromJson(*scan);
  snapshot.pingMissing = fields.flag("pingMissing", false);
  return snapshot;
}

}  // namespace orbisane
