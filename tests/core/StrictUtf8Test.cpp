/*
 * Runs isStrictUtf8 over a table of byte strings, each paired with the expected verdict: whole
 * sequences up to U+10FFFF pass, while broken, overlong, surrogate and too-large ones fail.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "utils/StrictUtf8.h"

namespace strict_utf8_test {

using orbisane::isStrictUtf8;

TEST(StrictUtf8, TakesWellFormedTextOnly) {
  // The string with a zero byte is given its length 3, since a plain literal would end at the zero
  // and test just "a".
  const std::vector<std::pair<std::string, bool>> cases = {
      {"", true},
      {"plain ASCII", true},
      {"caf\xC3\xA9", true},
      {"\xE2\x82\xAC", true},
      {"\xF0\x9F\x98\x80", true},
      {"\xF4\x8F\xBF\xBF", true},
      {std::string("a\0b", 3), true},
      {"\x80", false},              // a continuation byte alone
      {"\xC3", false},              // cut short
      {"\xC3\x28", false},          // no continuation
      {"\xC0\xAF", false},          // overlong
      {"\xE0\x80\xAF", false},      // overlong
      {"\xED\xA0\x80", false},      // a surrogate
      {"\xF4\x90\x80\x80", false},  // past U+10FFFF
      {"\xF5\x80\x80\x80", false},
      {"\xFF", false},
      {"\xE2\x82", false},
  };
  for (const auto& [bytes, valid] : cases) EXPECT_EQ(isStrictUtf8(bytes), valid) << bytes;
}

}  // namespace strict_utf8_test
