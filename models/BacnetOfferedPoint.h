#pragma once

#include <optional>
#include <string>

namespace orbisane {

// One object that a BACnet device offers, as the gateway listed it. Unlike a chosen point, it cannot
// be written unless the gateway says so.
struct BacnetOfferedPoint {
  std::string type = "analog-input";  // as the gateway sends it
  int instance = 0;
  std::string name;
  std::string description;
  bool writable = false;
  std::optional<double> value;  // the present value, when the gateway sent one

  bool operator==(const BacnetOfferedPoint&) const = default;
};

}  // namespace orbisane
