/*
 * Looks up the fixed outline of an energy-flow shape by its exact, case-sensitive name. Both
 * public functions go through one search of the same table, so a name counts as a corner shape
 * precisely when it has points.
 */
#include "utils/EnergyFlowShapes.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace orbisane {

namespace {

struct CornerShape {
  std::string_view name;
  std::vector<EnergyFlowPoint> points;
};

// Lines keep 4 % off every edge so that a thick stroke stays inside the box.
const std::array<CornerShape, 9>& cornerShapes() {
  // Built on the first call and kept until the program ends, so pointers to its entries stay
  // valid. Point order is drawing order: "l-top-left" runs up the left side, then right along the
  // top.
  static const std::array<CornerShape, 9> shapes = {{
      {"l-top-left", {{4, 96}, {4, 4}, {96, 4}}},
      {"l-top-right", {{4, 4}, {96, 4}, {96, 96}}},
      {"l-bottom-left", {{4, 4}, {4, 96}, {96, 96}}},
      {"l-bottom-right", {{4, 96}, {96, 96}, {96, 4}}},
      {"u-open-up", {{4, 4}, {4, 96}, {96, 96}, {96, 4}}},
      {"u-open-down", {{4, 96}, {4, 4}, {96, 4}, {96, 96}}},
      {"u-open-left", {{4, 4}, {96, 4}, {96, 96}, {4, 96}}},
      {"u-open-right", {{96, 4}, {4, 4}, {4, 96}, {96, 96}}},
      // Starts and ends at the top middle and runs clockwise.
      {"rectangle", {{50, 4}, {96, 4}, {96, 96}, {4, 96}, {4, 4}, {50, 4}}},
  }};
  return shapes;
}

const CornerShape* findCornerShape(std::string_view shape) {
  const auto& shapes = cornerShapes();
  const auto found =
      std::find_if(shapes.begin(), shapes.end(), [&](const CornerShape& s) { return s.name == shape; });
  return found == shapes.end() ? nullptr : &*found;
}

}  // namespace

std::optional<std::vector<EnergyFlowPoint>> energyFlowCornerPoints(std::string_view shape) {
  const CornerShape* found = findCornerShape(shape);
  if (found == nullptr) return std::nullopt;
  // Copies the points, so a caller may scale or change them without touching the shared table.
  return found->points;
}

bool isEnergyFlowCornerShape(std::string_view shape) { return findCornerShape(shape) != nullptr; }

}  // namespace orbisane
