#include <gtest/gtest.h>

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

TEST(Numbers, FallbackBeforeClamp) {
  EXPECT_EQ(wholeNumberOr("8", 16, 10, 32), 10);
  EXPECT_EQ(wholeNumberOr("40", 16, 10, 32), 32);
  EXPECT_EQ(wholeNumberOr("12.5", 16, 10, 32), 16);
  EXPECT_EQ(wholeNumberOr("", 70, 30, 100), 70);
  EXPECT_EQ(wholeNumberOr("20", 70, 30, 100), 30);
  EXPECT_EQ(wholeNumberOr("150", 70, 30, 100), 100);
  EXPECT_EQ(wholeNumberOr("-99999999999", 70, 30, 100), 30);
}

}  // namespace numbers_test
