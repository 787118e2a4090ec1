#pragma once

#include <optional>
#include <string>

#include "core/Json.h"

namespace orbisane {

// The live state of an IR blaster as the gateway reports it.
struct IrBlasterInfo {
  std::string ip;
  std::string version;        // the firmware version; empty when the blaster did not say
  std::optional<int> signal;  // the WiFi signal in dBm, cut toward zero; none when it came as no number
  std::string signalWords;    // the signal strength in words

  // Reads the reply's "info" map (anything else gives every default). "ip", "version", "signalWords"
  // and "model" present as anything but text throw JsonTypeError; "model" is not kept.
  static IrBlasterInfo fromReply(const Json& reply);

  bool operator==(const IrBlasterInfo&) const = default;
};

}  // namespace orbisane
