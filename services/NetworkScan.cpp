/*
 * Reads the state of a scan strictly, field by field, and hands its device entries to
 * NetworkScanDevice. A type error in a single device therefore fails the whole scan.
 */
#include "services/NetworkScan.h"

#include "services/GatewayTime.h"
#include "utils/JsonRead.h"

namespace orbisane {

namespace {

void readProgress(const JsonFields& fields, NetworkScan& scan) {
  const Json* progress = fields.object("progress");
  // Without a progress object, done and total both stay 0, so code dividing by total must allow
  // for that.
  if (progress == nullptr) return;
  const JsonFields counts(*progress, ReadMode::Strict);
  scan.done = counts.integer<int>("done", 0);
  scan.total = counts.integer<int>("total", 0);
}

}  // namespace

NetworkScan NetworkScan::fromJson(const Json& map) {
  const JsonFields fields(map, ReadMode::Strict);
  NetworkScan scan;
  readProgress(fields, scan);
  scan.running = fields.flag("running", false);
  fields.flag("cancelled", false);  // not used, but must be a flag when present
  scan.phase = fields.text("phase");
  if (const Json* ranges = fields.list("ranges")) {
    // Ranges are turned to text whatever their kind, unlike the devices below, which must be
    // objects.
    for (const Json& range : *ranges) scan.ranges.push_back(textOfValue(range));
  }
  scan.finishedAt = gatewayTimeOf(fields.value("finishedAt"));
  scan.error = fields.text("error");
  if (const Json* devices = fields.list("devices")) {
    for (const Json& device : *devices) {
      requireObjectEntry(device, "devices");
      scan.devices.push_back(NetworkScanDevice::fromJson(device));
    }
  }
  return scan;
}

}  // namespace orbisane
