/*
 * Reads one scanned device strictly and hands its port entries to NetworkOpenPort, keeping their
 * order; a type error in any port fails the device.
 */
#include "services/NetworkScanDevice.h"

#include "utils/JsonRead.h"

namespace orbisane {

NetworkScanDevice NetworkScanDevice::fromJson(const Json& map) {
  const JsonFields fields(map, ReadMode::Strict);
  NetworkScanDevice device;
  device.ip = fields.text("ip");
  device.mac = fields.text("mac");
  device.hostname = fields.text("hostname");
  if (const Json* ports = fields.list("ports")) {
    for (const Json& port : *ports) {
      requireObjectEntry(port, "ports");
      device.ports.push_back(NetworkOpenPort::fromJson(port));
    }
  }
  // The fallback is the member's own initial value, so that default is written only in the struct.
  device.via = fields.text("via", device.via);
  fields.real("latencyMs", 0);  // not used, but must be a number when present
  device.isGateway = fields.flag("isGateway", false);
  device.type = fields.text("type", device.type);
  return device;
}

}  // namespace orbisane
