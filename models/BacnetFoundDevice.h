#pragma once

#include <string>

namespace orbisane {

// One BACnet device that answered a discovery through the gateway.
struct BacnetFoundDevice {
  std::string address;
  int deviceInstance = 0;
  std::string name;
  std::string vendor;

  // The name, or "Device " and the device instance when the name is empty.
  std::string displayName() const { return name.empty() ? "Device " + std::to_string(deviceInstance) : name; }

  bool operator==(const BacnetFoundDevice&) const = default;
};

}  // namespace orbisane
