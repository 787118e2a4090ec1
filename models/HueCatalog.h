#pragma once

#include <vector>

#include "core/Json.h"
#include "models/HueOffer.h"

namespace orbisane {

// What the Hue bridge offers, as one flat list: the lights, then the groups, scenes, sensors and
// switches, each in reply order.
struct HueCatalog {
  std::vector<HueOffer> offers;

  // The whole "resources" reply: its five lists (absent or null: empty), elements that are not objects
  // skipped. A list, a text or a number of the wrong kind throws JsonTypeError.
  static HueCatalog fromJson(const Json& reply);
};

}  // namespace orbisane
