#pragma once

#include <string>

#include "core/Json.h"

namespace orbisane {

// The reply of a started Apple TV pairing: the id that the finishing call sends back.
struct AppleTvPairing {
  std::string pairingId;

  // "pairingId" (empty when missing); it, "deviceId", "kind" and "name" present with another kind than
  // text throw JsonTypeError. Only the pairing id is kept.
  static AppleTvPairing fromJson(const Json& reply);
};

}  // namespace orbisane
