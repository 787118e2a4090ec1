// The numbers typed into the Modbus managers' forms: the capacity with its fallback and bounds, and
// the AC unit count, both reading "inf", "nan" and overflowing text as unreadable.
#include <gtest/gtest.h>

#include "models/ManagerTypedNumbers.h"

namespace manager_typed_numbers_test {

using namespace orbisane;

namespace {

TEST(ManagerTypedNumbers, CapacityTakesTheFallbackForUnreadableOrNotPositiveTextThenIsHeldWithinBounds) {
  struct Case {
    const char* text;
    double fallback;
    double expected;
  };
  // The fallback is chosen before the bounds apply: "0" is not positive and gives 50, while "0.5"
  // is positive and is raised to 1. In the same way "7000" is lowered to 5000, but the overflowing
  // "1e999" counts as unreadable and gives 50. "12,5" is refused as a whole and not cut to 12.
  const Case cases[] = {
      {"abc", 50, 50},    {"0", 50, 50},        {"-3", 50, 50},    {"0.5", 50, 1},       {"7000", 50, 5000},
      {"12.5", 50, 12.5}, {" 12.5 ", 50, 12.5}, {"", 50, 50},      {"   ", 100, 100},    {"abc", 100, 100},
      {"inf", 50, 50},    {"-inf", 50, 50},     {"nan", 100, 100}, {"Infinity", 50, 50}, {"1e999", 50, 50},
      {"1e3", 50, 1000},  {"5000", 50, 5000},   {"1", 100, 1},     {"0x10", 50, 50},     {"12,5", 50, 50},
      {"75", 100, 75},    {"-0", 100, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(capacityKwFromText(c.text, c.fallback), c.expected);
  }
}

TEST(ManagerTypedNumbers, UnitCountReadsAWholeNumberHeldWithinZeroToSixtyFour) {
  struct Case {
    const char* text;
    std::optional<int> expected;
  };
  // Unreadable text gives an empty optional and not 0, which is a valid count. "100" is lowered to
  // 64 and "-1" raised to 0, but twenty digits do not fit and give nothing. "12.5" and "1e3" are
  // not whole numbers in plain digits, so they are refused too.
  const Case cases[] = {
      {"20", 20},
      {"0", 0},
      {"64", 64},
      {"100", 64},
      {"-1", 0},
      {" 5 ", 5},
      {"", {}},
      {"abc", {}},
      {"12.5", {}},
      {"1e3", {}},
      {"inf", {}},
      {"nan", {}},
      {"+3", 3},
      {"99999999999999999999", {}},
      {"-99999999999999999999", {}},
      {"0x10", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(unitCountFromText(c.text), c.expected);
  }
}

}  // namespace

}  // namespace manager_typed_numbers_test
