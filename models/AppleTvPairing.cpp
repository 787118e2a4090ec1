/*
 * Reduces the reply of a started pairing to its id.
 */
#include "models/AppleTvPairing.h"

#include "utils/ReplyFields.h"

namespace orbisane {

AppleTvPairing AppleTvPairing::fromJson(const Json& reply) {
  const ReplyFields fields(reply, "Apple TV");
  // Read only for the type check that throws; the texts are dropped.
  for (const char* checked : {"deviceId", "kind", "name"}) fields.text(checked);
  return {fields.text("pairingId")};
}

}  // namespace orbisane
