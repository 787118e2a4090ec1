#pragma once

#include <string>
#include <vector>

#include "models/KnxGroupAddress.h"

namespace orbisane::testing {

// A large ETS import: 10 main groups of 8 middle groups of 250 addresses (20,000), named as an export
// names them ("Floor 3 Kitchen light"), one room with a name beyond ASCII.
inline const std::vector<KnxGroupAddress>& largeKnxImport() {
  static const std::vector<KnxGroupAddress> list = [] {
    const char* rooms[] = {"Hall", "Kitchen", "Living", "Bath", "Office", "Garage", "Garden", "Küche"};
    const char* kinds[] = {"light", "blind", "heating", "window", "socket"};
    const char* types[] = {"1.001", "5.001", "9.001", "1.019", "Unknown"};
    std::vector<KnxGroupAddress> made;
    for (int main = 0; main < 10; ++main) {
      for (int middle = 0; middle < 8; ++middle) {
        for (int sub = 0; sub < 250; ++sub) {
          made.push_back({std::to_string(main) + "/" + std::to_string(middle) + "/" + std::to_string(sub),
                          "Floor " + std::to_string(main) + " " + rooms[middle] + " " + kinds[sub % 5],
                          types[sub % 5]});
        }
      }
    }
    return made;
  }();
  return list;
}

}  // namespace orbisane::testing
