/*
 * Fills a snapshot from one reply, keeping the frames in the reply's order; one frame that cannot
 * be read throws, so no partly filled snapshot is returned.
 */
#include "services/CanSnapshot.h"

#include "utils/JsonRead.h"

namespace orbisane {

CanSnapshot CanSnapshot::fromJson(const Json& reply) {
  const JsonFields fields(reply, ReadMode::Strict);
  CanSnapshot snapshot;
  if (const Json* status = fields.object("status")) snapshot.status = CanBusStatus::fromJson(*status);
  if (const Json* frames = fields.list("frames")) {
    for (const Json& frame : *frames) {
      requireObjectEntry(frame, "frames");
      snapshot.frames.push_back(CanFrameEntry::fromJson(frame));
    }
  }
  return snapshot;
}

}  // namespace orbisane
