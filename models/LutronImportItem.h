#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "models/LutronButton.h"

namespace orbisane {

// One thing found in the project XML of the Lutron software: an output, shade, shade group, keypad
// (with its buttons) or area, with the Integration ID and the name a new device gets.
struct LutronImportItem {
  std::string kind;  // a kind of kLutronDeviceKinds
  std::int64_t integrationId = 0;
  std::string name;
  std::vector<LutronButton> buttons;  // of a keypad

  bool operator==(const LutronImportItem&) const = default;
};

}  // namespace orbisane
