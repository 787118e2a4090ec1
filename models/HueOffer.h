#pragma once

#include <string>

namespace orbisane {

// One resource that the Hue bridge offers: its kind (one of kHueKinds), its id on the bridge, its
// name, a detail text ("dimmable, colour", "room", "2 buttons") and whether the bridge reaches it.
struct HueOffer {
  std::string kind;
  std::string resourceId;
  std::string name;
  std::string detail;
  bool reachable = true;

  bool operator==(const HueOffer&) const = default;
};

}  // namespace orbisane
