#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace orbisane {

// One KNX group telegram seen on the local network, as the routing monitor decoded it.
struct KnxTelegram {
  std::chrono::system_clock::time_point time;  // the moment of decoding
  std::string direction = "inbound";
  std::string service;      // "GroupValue_Read", "GroupValue_Response" or "GroupValue_Write"
  std::string source;       // individual address of the sender, area.line.device
  std::string destination;  // group address, main/middle/sub
  // The datapoint label the value was decoded with ("9.001", "9.x"); none for a read and for a value
  // shown as hexadecimal.
  std::optional<std::string> dpt;
  std::string value;  // empty for a read

  bool operator==(const KnxTelegram&) const = default;
};

}  // namespace orbisane
