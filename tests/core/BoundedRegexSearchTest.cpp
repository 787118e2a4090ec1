// The bound on the work of one regular-expression search over a whole reply: crafted replies of about
// 1 MB that make an ordinary engine try every start position up to its own limit, and the ordinary
// patterns that must still find their value on the same replies.
#include <gtest/gtest.h>

#include <string>

#include "utils/BoundedRegexSearch.h"
#include "utils/NetworkIoResponseParser.h"

namespace bounded_regex_search_test {

using namespace orbisane;

namespace {

constexpr std::size_t kReplySize = 1 << 20;

// Runs of `run` letters a, each closed by "!", up to about 1 MB, then `tail`. Each run costs a nested
// quantifier about 2^run steps per start position: below the engine's own limit for one position,
// but more than a million positions together.
std::string runsOfA(std::size_t run, const std::string& tail) {
  std::string reply;
  reply.reserve(kReplySize + tail.size());
  while (reply.size() + run + 1 <= kReplySize) reply.append(run, 'a').push_back('!');
  return reply + tail;
}

std::string allA(const std::string& tail) { return std::string(kReplySize, 'a') + tail; }

std::string parserMessage(const std::string& reply, const std::string& pattern) {
  NetworkInput input = NetworkInput::fromJson({{"id", "nio-input-test"},
                                               {"responseFormatType", "String"},
                                               {"stringExtractionMode", "regex"},
                                               {"stringRegex", pattern}});
  const NetworkIoParseResult result = NetworkIoResponseParser::simulate(reply, input);
  if (const auto* failure = std::get_if<NetworkIoParseException>(&result)) return failure->message();
  if (const auto* text = std::get_if<std::string>(&result)) return "text:" + *text;
  return "other";
}

}  // namespace

TEST(BoundedRegexSearch, CatastrophicPatternsSpendTheWholeReplyBudgetAndStop) {
  const struct {
    const char* pattern;
    std::string reply;
  } cases[] = {
      {"(a+)+b", runsOfA(14, "b")},     {"(a|a)+b", runsOfA(12, "b")},  {"(a*)*b", runsOfA(14, "b")},
      {"(a|aa)+b", runsOfA(20, "b")},   {"(a+|a)+b", runsOfA(10, "b")}, {"((a|a)+|a+)*b", runsOfA(4, "b")},
      {"(?:a+a+)+b", runsOfA(10, "b")}, {"a+[bc]", allA("")},  // no backtracking at all, but a scan to the
                                                               // end from every position
      {"(a|b|ab)*c", runsOfA(12, "c")},
  };
  for (const auto& c : cases) {
    const BoundedRegexSearch::Result found = BoundedRegexSearch(c.pattern).search(c.reply);
    EXPECT_EQ(found.outcome, BoundedRegexSearch::Outcome::TooCostly) << c.pattern;
    EXPECT_GT(found.work, BoundedRegexSearch::kWorkBudget) << c.pattern;
    EXPECT_EQ(parserMessage(c.reply, c.pattern), NetworkIoResponseParser::kRegexTooCostly) << c.pattern;
  }
}

TEST(BoundedRegexSearch, ASmallerBudgetStopsSooner) {
  const std::string reply = runsOfA(14, "b");
  for (const std::uint64_t budget : {1'000u, 100'000u, 1'000'000u}) {
    const BoundedRegexSearch::Result found = BoundedRegexSearch("(a+)+b").search(reply, budget);
    EXPECT_EQ(found.outcome, BoundedRegexSearch::Outcome::TooCostly) << budget;
    EXPECT_GT(found.work, budget);
    EXPECT_LT(found.work, budget + kReplySize) << budget;  // one step more at most, with its move
  }
}

TEST(BoundedRegexSearch, OrdinaryPatternsOnLargeRepliesStayWellInsideTheBudget) {
  const struct {
    const char* pattern;
    std::string reply;
    const char* value;
  } cases[] = {
      {"T=(\\d+)", allA("T=21"), "21"},
      {"T=(\\d+)", runsOfA(14, "T=21"), "21"},
      {"(\\d+(?:\\.\\d+)?)C$", runsOfA(14, " 21.5C"), "21.5"},
      {"\"temp\":\\s*(-?\\d+)", runsOfA(30, "{\"temp\": -4}"), "-4"},
      {"^aaa", allA(""), "aaa"},
      {"(a+)+b", allA("b"), "aaaaaaaaaa"},  // matches at once; only the first characters are compared
  };
  for (const auto& c : cases) {
    const BoundedRegexSearch::Result found = BoundedRegexSearch(c.pattern).search(c.reply);
    ASSERT_EQ(found.outcome, BoundedRegexSearch::Outcome::Matched) << c.pattern;
    EXPECT_LT(found.work, BoundedRegexSearch::kWorkBudget / 4) << c.pattern;
    EXPECT_EQ(c.reply.substr(found.begin, std::min<std::size_t>(found.end - found.begin, 10)), c.value)
        << c.pattern;
  }
}

TEST(BoundedRegexSearch, AReplyWithoutWhatThePatternNeedsIsRefusedWithoutSearching) {
  for (const char* pattern : {"(a+)+b", "(a|a)+b", "(a*)*b", "(a|aa)*c"}) {
    const BoundedRegexSearch::Result found = BoundedRegexSearch(pattern).search(allA("!"));
    EXPECT_EQ(found.outcome, BoundedRegexSearch::Outcome::NoMatch) << pattern;
    EXPECT_EQ(parserMessage(allA("!"), pattern), "Regular expression did not match.") << pattern;
  }
}

}  // namespace bounded_regex_search_test
