// The duration typed for a pause step: blanks and an exponent allowed, 1 for anything that is no finite
// number, 0 for a negative one.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "models/AutomationStep.h"

namespace automation_duration_test {

using namespace orbisane;

namespace {

TEST(AutomationDuration, TypedTextsGiveAFiniteDurationOfZeroOrMore) {
  struct Case {
    const char* typed;
    double duration;
  };
  const std::vector<Case> cases = {
      {"2.50", 2.5}, {" 3 ", 3},       {"\t4\n", 4},     {"+5", 5},  {"1e2", 100}, {"2.5E-1", 0.25},
      {".5", 0.5},   {"5.", 5},        {"-3", 0},        {"-0", 0},  {"-1e-9", 0}, {"0", 0},
      {"", 1},       {"   ", 1},       {"abc", 1},       {"1,5", 1}, {"0x10", 1},  {"1 2", 1},
      {"inf", 1},    {"Infinity", 1},  {"-Infinity", 1}, {"NaN", 1}, {"nan", 1},   {"1e999", 1},
      {"-1e999", 1}, {"1e308", 1e308},
  };
  for (const Case& c : cases) {
    const double duration = durationOfText(c.typed);
    EXPECT_EQ(duration, c.duration) << '"' << c.typed << '"';
    EXPECT_TRUE(std::isfinite(duration)) << c.typed;
    EXPECT_FALSE(std::signbit(duration)) << c.typed;
  }
}

}  // namespace

}  // namespace automation_duration_test
