#pragma once

#include <optional>
#include <string>
#include <vector>

#include "models/ZigbeeDeviceKind.h"

namespace orbisane {

// A function that the coordinator reports it has learned for a found device, as far as pairing uses
// it: its name, the property it drives and the kind of its value (each may be missing).
struct ZigbeeCapability {
  std::optional<std::string> name;
  std::optional<std::string> property;
  std::optional<std::string> type;
  bool operator==(const ZigbeeCapability&) const = default;
};

// What pairing takes from a device that the coordinator found: its model and address, the guessed
// kind and gangs, and its learned functions in the reported order.
struct ZigbeeScanResult {
  std::optional<std::string> modelId;
  std::string ieeeAddr;
  ZigbeeDeviceKind kind = ZigbeeDeviceKind::switchKind;
  bool twoGang = false;
  int extraGangCount = 0;
  std::vector<ZigbeeCapability> capabilities;
};

}  // namespace orbisane
