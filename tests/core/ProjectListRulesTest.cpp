/*
 * Checks the texts and the filter behind a list of projects: file sizes, timestamps, search hits
 * and the owner line. Each rule is a free function called on a table of inputs, and the tests
 * share no state beyond a helper that builds entries.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

#include "models/ProjectListRules.h"
#include "support/CommaDecimalLocale.h"

namespace project_list_rules_test {

using namespace orbisane;

namespace {

ProjectEntry entryNamed(std::string name, std::string owner = {}, std::string email = {}) {
  ProjectEntry entry;
  entry.name = std::move(name);
  entry.ownerName = std::move(owner);
  entry.ownerEmail = std::move(email);
  return entry;
}

}  // namespace

TEST(ProjectListRules, FileSizes) {
  struct Case {
    std::int64_t bytes;
    const char* text;
  };
  // The unit is picked before rounding: 1048575 bytes is just below 1 MB, so it stays in KB and
  // 1023.999 rounds to "1024.0 KB". KB and MB take one decimal, GB two, and a negative size gives
  // no text.
  const Case cases[] = {
      {-1, ""},
      {0, "0 B"},
      {1023, "1023 B"},
      {1024, "1.0 KB"},
      {1536, "1.5 KB"},
      {1048575, "1024.0 KB"},
      {1048576, "1.0 MB"},
      {5 * 1048576 + 524288, "5.5 MB"},
      {1073741824, "1.00 GB"},
      {1073741824LL * 3 / 2, "1.50 GB"},
  };
  for (const Case& c : cases) EXPECT_EQ(formatFileSize(c.bytes), c.text) << c.bytes;
}

TEST(ProjectListRules, FileSizeKeepsThePointInASessionWithADecimalComma) {
  const orbisane::testing::CommaDecimalLocale german;
  EXPECT_EQ(formatFileSize(1536), "1.5 KB");
}

TEST(ProjectListRules, TimestampIsLocalDayMonthYearAnd24HourTime) {
  struct Case {
    int year, month, day, hour, minute, second;
    const char* text;
  };
  const Case cases[] = {
      {2025, 3, 5, 14, 7, 9, "05/03/2025, 14:07:09"},
      {2024, 12, 31, 0, 0, 0, "31/12/2024, 00:00:00"},
      {1999, 1, 1, 23, 59, 59, "01/01/1999, 23:59:59"},
  };
  for (const Case& c : cases) {
    std::tm local{};
    local.tm_year = c.year - 1900;
    local.tm_mon = c.month - 1;
    local.tm_mday = c.day;
    local.tm_hour = c.hour;
    local.tm_min = c.minute;
    local.tm_sec = c.second;
    // With -1 `mktime` itself works out whether daylight saving time applies. The fields are read
    // as local time, so the expected texts hold in any time zone.
    local.tm_isdst = -1;
    // The added 999 ms must be cut, not rounded: 14:07:09.999 still reads 14:07:09.
    const auto moment =
        std::chrono::system_clock::from_time_t(std::mktime(&local)) + std::chrono::milliseconds(999);
    EXPECT_EQ(formatTimestamp(moment), c.text);
  }
}

TEST(ProjectListRules, SearchKeepsListOrderAndIgnoresCaseAndOuterBlanks) {
  const std::vector<ProjectEntry> projects = {entryNamed("Villa Rosa"), entryNamed("Office Tower"),
                                              entryNamed("Beach villa"), entryNamed("Ölmühle")};
  struct Case {
    const char* search;
    std::vector<std::size_t> visible;
  };
  // Only outer blanks are dropped; the inner one in "a r" has to match, as it does across the two
  // words of "Villa Rosa". The numbers are positions in the full list.
  const Case cases[] = {
      {"", {0, 1, 2, 3}}, {"   ", {0, 1, 2, 3}}, {"VILLA", {0, 2}}, {"  villa ", {0, 2}},
      {"a r", {0}},       {"tower", {1}},        {"ÖL", {3}},       {"nothing", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(visibleProjectIndices(projects, c.search), c.visible) << c.search;
  EXPECT_TRUE(visibleProjectIndices({}, "").empty());
}

TEST(ProjectListRules, OwnerLine) {
  struct Case {
    ProjectEntry entry;
    const char* line;
  };
  const Case cases[] = {
      {entryNamed("p", "Maya", "maya@example.org"), "Maya / maya@example.org"},
      {entryNamed("p", "Maya"), "Maya"},
      {entryNamed("p", "", "maya@example.org"), "No owner / maya@example.org"},
      {entryNamed("p"), "No owner"},
  };
  for (const Case& c : cases) EXPECT_EQ(projectOwnerLine(c.entry), c.line);
}

}  // namespace project_list_rules_test
