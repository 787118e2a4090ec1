#pragma once

#include <string>
#include <vector>

namespace orbisane {

// One gateway value offered to a picker: its value id, the text the user reads ("Solar - Dawn") and
// the name of its source ("Solar Values", "Modbus RTU", "Network I/O").
struct SystemObjectOption {
  std::string value;
  std::string label;
  std::string group;

  bool operator==(const SystemObjectOption&) const = default;
};

using SystemObjectOptions = std::vector<SystemObjectOption>;

}  // namespace orbisane
