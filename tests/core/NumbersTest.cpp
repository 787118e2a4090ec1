/*
 * Checks the reading of whole numbers from text and the writing of reals with a fixed number of
 * decimals. A text counts only if it is a whole number in its entirety, spaces around it aside;
 * otherwise the result is empty or the caller's fallback. Written numbers must not depend on the
 * locale.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "support/CommaDecimalLocale.h"
#include "utils/Numbers.h"

namespace numbers_test {

using namespace orbisane;

TEST(Numbers, ParseWholeNumber) {
  struct Case {
    const char* text;
    std::optional<std::int64_t> value;
  };
  const Case cases[] = {
      {"16", 16},
      {" 16 ", 16},
      {"-5", -5},
      {"+7", 7},
      {"0", 0},
      {"12.5", std::nullopt},
      {"", std::nullopt},
      {"  ", std::nullopt},
      {"1e3", std::nullopt},
      {"12a", std::nullopt},
      {"--1", std::nullopt},
      {"+-1", std::nullopt},
      {"++1", std::nullopt},
      {"99999999999999999999", std::nullopt},
      {"9223372036854775807", INT64_MAX},
  };
  for (const Case& c : cases) EXPECT_EQ(parseWholeNumber(c.text), c.value) << '"' << c.text << '"';
}

// A text that can't be read gives the fallback, 16 in the first cases; a readable one out of range
// goes to the nearer bound, so "8" gives 10.
TEST(Numbers, FallbackBeforeClamp) {
  EXPECT_EQ(wholeNumberOr("8", 16, 10, 32), 10);
  EXPECT_EQ(wholeNumberOr("40", 16, 10, 32), 32);
  EXPECT_EQ(wholeNumberOr("12.5", 16, 10, 32), 16);
  EXPECT_EQ(wholeNumberOr("", 70, 30, 100), 70);
  EXPECT_EQ(wholeNumberOr("20", 70, 30, 100), 30);
  EXPECT_EQ(wholeNumberOr("150", 70, 30, 100), 100);
  EXPECT_EQ(wholeNumberOr("-99999999999", 70, 30, 100), 30);
}

TEST(Numbers, FixedPointTextRoundsAsPrintfAndAlwaysWritesAPoint) {
  struct Case {
    double value;
    int decimals;
    const char* text;
  };
  const Case cases[] = {
      {21.5, 2, "21.50"},   {2.5, 0, "2"},         {0.125, 2, "0.12"},  // ties of the binary value: to even
      {1.005, 2, "1.00"},   {-0.0, 1, "-0.0"},     {1e21, 0, "1000000000000000000000"},
      {1.5, -3, "2"},       {1.0 / 3, 25, "0.33333333333333331483"},  // decimals clamped to 0 .. 20
      {std::nan(""), 2, "NaN"}, {-std::numeric_limits<double>::infinity(), 1, "-Infinity"},
  };
  for (const Case& c : cases) EXPECT_EQ(fixedPointText(c.value, c.decimals), c.text) << c.value;
  // The largest double has 309 digits before the point; the point and 20 decimals make 330
  // characters.
  EXPECT_EQ(fixedPointText(std::numeric_limits<double>::max(), 20).size(), 309u + 1 + 20);

  // Named, so that it lasts until the call below has run.
  const orbisane::testing::CommaDecimalLocale german;
  EXPECT_EQ(fixedPointText(1234.5, 1), "1234.5");
}

}  // namespace numbers_test
