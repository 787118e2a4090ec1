#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace orbisane {

// A point of an energy-flow outline on a 100 x 100 grid: x to the right, y down.
struct EnergyFlowPoint {
  double x = 0;
  double y = 0;
  bool operator==(const EnergyFlowPoint&) const = default;
};

// The outline shapes of an energy-flow line ("l-top-left" ... "rectangle") as points in drawing
// order; none for any other shape name.
std::optional<std::vector<EnergyFlowPoint>> energyFlowCornerPoints(std::string_view shape);

// True exactly for the nine outline shapes, which ignore the line's orientation.
bool isEnergyFlowCornerShape(std::string_view shape);

}  // namespace orbisane
