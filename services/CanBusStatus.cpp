/*
 * Reads the gateway's report on its CAN port into a status value, with defaults for absent fields.
 * The reads are strict and fill a local object, so a throw leaves the caller no half-read status.
 */
#include "services/CanBusStatus.h"

#include "services/GatewayTime.h"
#include "utils/JsonRead.h"

namespace orbisane {

CanBusStatus CanBusStatus::fromJson(const Json& json) {
  const JsonFields fields(json, ReadMode::Strict);
  CanBusStatus status;
  status.enabled = fields.flag("enabled", false);
  status.running = fields.flag("running", false);
  status.device = QString::fromStdString(fields.text("device"));
  status.bitrate = fields.integer<std::int64_t>("bitrate", 0);
  status.listenOnly = fields.flag("listenOnly", false);
  status.framesRx = fields.integer<std::int64_t>("framesRx", 0);
  status.framesTx = fields.integer<std::int64_t>("framesTx", 0);
  // Takes the raw value, not a strict text read.
  status.lastFrameAt = gatewayTimeOf(fields.value("lastFrameAt"));
  status.lastError = QString::fromStdString(fields.text("lastError"));
  return status;
}

}  // namespace orbisane
