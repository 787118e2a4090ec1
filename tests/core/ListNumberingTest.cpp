// Numbers and ids of new list items, and random texts from the cryptographic source.
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "models/ListNumbering.h"
#include "utils/SecureRandom.h"

namespace list_numbering_test {

using namespace orbisane;

namespace {
// Shared by the tests through countingMaker, so a test that expects certain ids has to reset it
// first.
int madeCount = 0;
std::string countingMaker() { return "item-" + std::to_string(madeCount++); }
}  // namespace

// A used text counts only if it is exactly the base plus a number. The lowest gap wins over the
// end of the list: 1001, 1003 and 1004 give 2.
TEST(ListNumbering, LowestFreeNumber) {
  const struct {
    std::vector<std::string> used;
    int base;
    int expected;
  } cases[] = {
      {{}, 1000, 1},
      {{"1001", "1002"}, 1000, 3},
      {{"1002"}, 1000, 1},
      {{"1001", "1003", "1004"}, 1000, 2},
      {{"901", "abc", "0902"}, 900, 2},  // "0902" is not the text of 902
      {{"9001"}, 9000, 2},
  };
  for (const auto& c : cases) EXPECT_EQ(lowestFreeNumber(c.used, c.base), c.expected);
}

TEST(ListNumbering, AnIdInUseMakesTheMakerCountUpUntilItIsFree) {
  madeCount = 0;
  // The three calls depend on their order, as the counter runs on. This one takes 0, the next
  // rejects 1 and 2 and stops at 3, and the last rejects 4.
  EXPECT_EQ(idNotAmong({}, countingMaker), "item-0");
  EXPECT_EQ(idNotAmong({"item-1", "item-2", "item-4"}, countingMaker), "item-3");
  EXPECT_EQ(idNotAmong({"item-4"}, countingMaker), "item-5");
}

TEST(SecureRandom, TextsOfTheAlphabetOnlyOfTheLengthAsked) {
  for (const std::size_t length : {0u, 1u, 10u, 100u}) {
    const std::string text = secureRandomText("0123456789", length);
    EXPECT_EQ(text.size(), length);
    EXPECT_EQ(text.find_first_not_of("0123456789"), std::string::npos) << text;
  }
  EXPECT_EQ(secureRandomText("7", 5), "77777");
  // There is no character to choose from, so this has to throw and not return a shorter text.
  EXPECT_THROW(secureRandomText("", 3), std::invalid_argument);
}

TEST(SecureRandom, EveryCharacterIsEquallyLikely) {
  // With 200 characters, taking a byte modulo 200 would make the first 56 twice as likely as the rest.
  std::string alphabet;
  // Characters run from 1 to 200, so a character's value is also its place in the alphabet.
  for (int i = 0; i < 200; ++i) alphabet += static_cast<char>(i + 1);
  const std::string text = secureRandomText(alphabet, 200000);
  std::map<unsigned char, int> counts;
  // Read as unsigned, since values above 127 would be negative where char is signed.
  for (const unsigned char c : text) ++counts[c];
  double low = 0;
  double high = 0;
  for (const auto& [character, count] : counts) (character <= 56 ? low : high) += count;
  // Compares the average count per character of both groups, about 1000 each. A plain modulo would
  // give a ratio near 2.
  const double ratio = (low / 56) / (high / 144);
  EXPECT_GT(ratio, 0.9);
  EXPECT_LT(ratio, 1.1);
  EXPECT_EQ(counts.size(), 200u);
}

}  // namespace list_numbering_test
