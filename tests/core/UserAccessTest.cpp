/*
 * Checks the helpers behind per-user access: building the list of selectable users from raw JSON,
 * reading the restricted ids from a record's properties, and turning a selection into a summary
 * text. Malformed input is skipped or replaced by a fallback.
 */
#include <gtest/gtest.h>

#include "models/UserAccess.h"

namespace user_access_test {

using namespace orbisane;

TEST(UserAccess, ProjectUserOptionsSkipNamelessUsersAndLaterDuplicateIds) {
  const std::vector<Json> users = {
      {{"id", "u-anna"}, {"username", "anna"}, {"displayName", "Anna"}},
      {{"username", "ben"}, {"displayName", ""}},                          // id from the username
      {{"id", "u-empty"}, {"username", ""}},                               // no username: left out
      {{"id", "u-anna"}, {"username", "anna2"}, {"displayName", "Twin"}},  // the first with an id wins
      {{"id", ""}, {"username", "carl"}, {"displayName", 5}},              // empty id, label not text
      {{"id", "u-dan"}, {"username", 7}},                                  // username not text
      Json("not a map"),
  };
  // Ben's empty label and Carl's numeric one both fall back to the username.
  const std::vector<ProjectUserOption> expected = {{"u-anna", "Anna"}, {"ben", "ben"}, {"carl", "carl"}};
  EXPECT_EQ(projectUserOptions(users), expected);
  EXPECT_TRUE(projectUserOptions({}).empty());
}

TEST(UserAccess, RestrictedIdsAreTheTextEntriesOfAList) {
  struct Case {
    Json properties;
    std::vector<std::string> ids;
  };
  // A value that is not a list gives no ids, so the text "anna" is not taken as a single id.
  // Repeated entries are kept.
  const Case cases[] = {
      {Json::object(), {}},
      {{{"restrictedUserIds", nullptr}}, {}},
      {{{"restrictedUserIds", "anna"}}, {}},
      {{{"restrictedUserIds", {"anna", 3, "ben", nullptr, "anna"}}}, {"anna", "ben", "anna"}},
      {Json::array(), {}},
  };
  for (const Case& c : cases) EXPECT_EQ(restrictedUserIdsOf(c.properties), c.ids) << c.properties.dump();
}

TEST(UserAccess, SummaryNamesEachSelectedUserInOrder) {
  const std::vector<ProjectUserOption> users = {{"u-anna", "Anna"}, {"ben", "ben"}};
  // An empty selection means no restriction. An id without a matching user stays visible, marked
  // as missing.
  EXPECT_EQ(userAccessSummary(users, {}), "All users");
  EXPECT_EQ(userAccessSummary(users, {"ben", "u-anna"}), "ben, Anna");
  EXPECT_EQ(userAccessSummary(users, {"u-anna", "gone"}), "Anna, gone (user missing)");
  EXPECT_EQ(userAccessSummary({}, {"x"}), "x (user missing)");
}

}  // namespace user_access_test
