/*
 * Pins which shape names have a corner outline and the exact points of each. The two functions
 * must agree: a name that yields points is also reported as a corner shape, and a name without
 * points is not. Point order is part of the contract, because it gives the direction of the path.
 */
#include <gtest/gtest.h>

#include "utils/EnergyFlowShapes.h"

namespace energy_flow_shapes_test {

using namespace orbisane;

TEST(EnergyFlowShapes, CornerPointsOfEveryOutline) {
  struct Case {
    const char* shape;
    std::vector<EnergyFlowPoint> points;
  };
  const Case cases[] = {
      {"l-top-left", {{4, 96}, {4, 4}, {96, 4}}},
      {"l-top-right", {{4, 4}, {96, 4}, {96, 96}}},
      {"l-bottom-left", {{4, 4}, {4, 96}, {96, 96}}},
      {"l-bottom-right", {{4, 96}, {96, 96}, {96, 4}}},
      {"u-open-up", {{4, 4}, {4, 96}, {96, 96}, {96, 4}}},
      {"u-open-down", {{4, 96}, {4, 4}, {96, 4}, {96, 96}}},
      {"u-open-left", {{4, 4}, {96, 4}, {96, 96}, {4, 96}}},
      {"u-open-right", {{96, 4}, {4, 4}, {4, 96}, {96, 96}}},
      {"rectangle", {{50, 4}, {96, 4}, {96, 96}, {4, 96}, {4, 4}, {50, 4}}},
  };
  for (const Case& c : cases) {
    const auto points = energyFlowCornerPoints(c.shape);
    // Stops here on an empty optional, which the next line would dereference.
    ASSERT_TRUE(points.has_value()) << c.shape;
    EXPECT_EQ(*points, c.points) << c.shape;
    EXPECT_TRUE(isEnergyFlowCornerShape(c.shape)) << c.shape;
  }
}

TEST(EnergyFlowShapes, OpenShapesAndUnknownNamesAreNoOutlines) {
  // Names match whole and by case, so a capital, a trailing space or a bare prefix yields nothing.
  for (const char* shape : {"straight", "curve-up", "curve-down", "elbow-up", "elbow-down", "", "Rectangle",
                            "rectangle ", "l-top", "u-open"}) {
    EXPECT_FALSE(energyFlowCornerPoints(shape).has_value()) << shape;
    EXPECT_FALSE(isEnergyFlowCornerShape(shape)) << shape;
  }
}

TEST(EnergyFlowShapes, RectangleStartsAndEndsAtTheTopMiddleRunningClockwise) {
  const auto points = *energyFlowCornerPoints("rectangle");
  EXPECT_EQ(points.front(), (EnergyFlowPoint{50, 4}));
  EXPECT_EQ(points.back(), points.front());
  // Clockwise on screen (y down): the signed area of the closed outline is positive.
  double twiceArea = 0;
  // Shoelace sum over neighbouring points. The last point repeats the first, so no wrap-around
  // step is needed. Here it gives -184 + 8832 + 8832 - 368 - 184 = 16928, twice the area of the 92
  // by 92 square.
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    twiceArea += points[i].x * points[i + 1].y - points[i + 1].x * points[i].y;
  }
  EXPECT_GT(twiceArea, 0);
}

}  // namespace energy_flow_shapes_test
