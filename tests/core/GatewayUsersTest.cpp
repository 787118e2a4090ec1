// The app users of the gateway form: records from stored maps, their map form, sealing of what was
// typed, the users dialog's validation, selection and return-page rules.
#include <gtest/gtest.h>

#include "models/SimpleUser.h"
#include "models/UserListRules.h"
#include "utils/Pbkdf2.h"

namespace gateway_users_test {

using namespace orbisane;

namespace {

// Follows an app user from stored map to record and back, then through sealing and the rules of
// the users list. The helper user makes a fresh record with a typed password, a stored hash or
// both, which is the difference that sealing and validation act on. Hash checks recompute PBKDF2
// with the salt found in the record, so they hold whatever salt was drawn. The list rules are
// checked as plain functions on vectors of users, panels and pages.
SimpleUser user(std::string username, std::string password, std::optional<SecretHash> hash = std::nullopt) {
  SimpleUser u = SimpleUser::created();
  u.username = std::move(username);
  u.password = std::move(password);
  u.passwordHash = std::move(hash);
  return u;
}

// Gives the keys in the order the map iterates them, so a comparison pins the order of writing as
// well as the set of keys.
std::vector<std::string> keysOf(const Json& map) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : map.items()) keys.push_back(key);
  return keys;
}

}  // namespace

TEST(SimpleUser, LoadsTheTenFieldsAndTheStoredHashesAndWritesNoClearSecret) {
  // The input covers several rules at once: there is no id, no pinAlgo, a real number for
  // idleSeconds (90.7 is cut to 90, not rounded to 91) and a key the record does not know.
  const Json stored = Json::parse(R"({"username":"anna","displayName":"Anna","passwordAlgo":"pbkdf2",
      "passwordHash":"ab12","passwordSalt":"salt-1","pinHash":"cd34","pinSalt":"salt-2","sipExtension":"1007",
      "sipPassword":"x9","idleReturnEnabled":true,"idleSeconds":90.7,"returnPage":"page-1","extra":[1]})");
  const SimpleUser u = SimpleUser::fromMap(stored);
  EXPECT_EQ(u.id, "anna");  // no "id": the username
  EXPECT_EQ(u.idleSeconds, 90);
  EXPECT_TRUE(u.hasPassword());
  EXPECT_TRUE(u.hasPin());
  const Json map = u.toMap();
  // "extra" is not in this list: unknown keys of a user are dropped. "password" and "pin" stay as
  // keys, but with empty values.
  EXPECT_EQ(keysOf(map), (std::vector<std::string>{
                             "id", "username", "displayName", "password", "pin", "sipExtension",
                             "sipPassword", "idleReturnEnabled", "idleSeconds", "returnPage", "passwordAlgo",
                             "passwordHash", "passwordSalt", "pinAlgo", "pinHash", "pinSalt"}));
  EXPECT_EQ(map["password"], "");
  EXPECT_EQ(map["pin"], "");
  EXPECT_EQ(map["passwordHash"], "ab12");
  EXPECT_EQ(map["passwordSalt"], "salt-1");
  EXPECT_EQ(map["pinAlgo"], "pbkdf2");  // a hash without its algorithm is the default one
  EXPECT_EQ(map["idleReturnEnabled"], true);
  EXPECT_EQ(map["returnPage"], "page-1");
  // The written map has empty clear fields beside the hashes, so this also shows that an empty
  // password or PIN does not replace a stored hash on reading.
  EXPECT_EQ(SimpleUser::fromMap(map), u);  // kept through a write and a read
}

TEST(SimpleUser, DefaultsIdsAndOddValues) {
  const SimpleUser empty = SimpleUser::fromMap(Json::object());
  EXPECT_TRUE(empty.id.starts_with("user-"));
  EXPECT_EQ(empty.idleSeconds, 60);
  EXPECT_FALSE(empty.hasPassword());
  EXPECT_EQ(SimpleUser::fromMap(Json{{"id", "u-7"}, {"username", "anna"}}).id, "u-7");
  // A username that is not a text reads as empty, so it cannot serve as the id either and one is
  // generated. The text "yes" is not a boolean and leaves the flag false.
  const SimpleUser odd =
      SimpleUser::fromMap(Json{{"username", 5}, {"idleSeconds", -20}, {"idleReturnEnabled", "yes"}});
  EXPECT_TRUE(odd.id.starts_with("user-"));
  EXPECT_EQ(odd.username, "");
  EXPECT_EQ(odd.idleSeconds, 0);  // below 0 is stored as 0
  EXPECT_FALSE(odd.idleReturnEnabled);
  // Two users created one straight after the other must still get different ids.
  EXPECT_NE(SimpleUser::created().id, SimpleUser::created().id);
}

TEST(SimpleUser, AClearPasswordOfAnOlderFileBecomesItsHash) {
  const SimpleUser u =
      SimpleUser::fromMap(Json{{"username", "anna"}, {"password", "secret"}, {"pin", "1234"}});
  ASSERT_TRUE(u.passwordHash);
  // The salt is taken from the record itself, since the stored map had none to compare with.
  EXPECT_EQ(u.passwordHash->hash, pbkdf2HmacSha256Hex("secret", u.passwordHash->salt));
  ASSERT_TRUE(u.pinHash);
  EXPECT_EQ(u.pinHash->hash, pbkdf2HmacSha256Hex("1234", u.pinHash->salt));
  EXPECT_EQ(u.password, "");
  // Searching the whole dump covers every key, not just "password".
  EXPECT_EQ(u.toMap().dump().find("secret"), std::string::npos);
}

TEST(SimpleUser, SealingHashesWhatWasTypedAndGivesARandomSipPassword) {
  // The user starts with an old hash and a newly typed password, so the test shows that typing
  // replaces what was stored.
  SimpleUser u = user("anna", "pa ss", SecretHash{"pbkdf2", "old", "old-salt"});
  u.pin = "   ";  // only blanks: no PIN
  u.entered = true;
  u.seal();
  ASSERT_TRUE(u.passwordHash);
  // The blank inside "pa ss" is part of the password and goes into the hash. The old hash text
  // "old" could not match this.
  EXPECT_EQ(u.passwordHash->hash, pbkdf2HmacSha256Hex("pa ss", u.passwordHash->salt));
  EXPECT_EQ(u.password, "");
  EXPECT_EQ(u.pin, "");
  EXPECT_FALSE(u.pinHash);
  EXPECT_EQ(u.sipPassword.size(), 12u);
  EXPECT_FALSE(u.entered);

  SimpleUser untouched = user("bob", "", SecretHash{"pbkdf2", "h", "s"});
  // The copy is taken before sealing, so the comparison below would show any compared field that
  // seal changed, such as a new SIP password or a fresh hash.
  const SimpleUser before = untouched;
  untouched.seal();
  EXPECT_EQ(untouched, before);  // nothing typed, nothing entered: nothing changes
}

TEST(SimpleUser, IdleSecondsText) {
  struct Case {
    const char* typed;
    std::int64_t stored;
  };
  // Text that is not a whole number keeps the 45 set before. "12.5" is refused here, although a
  // stored 90.7 is cut to 90 when a map is read. "-5" is a whole number and is raised to 0.
  for (const Case& c :
       {Case{"120", 120}, Case{"abc", 45}, Case{"", 45}, Case{"12.5", 45}, Case{"-5", 0}, Case{"0", 0}}) {
    SimpleUser u;
    u.idleSeconds = 45;
    u.setIdleSecondsText(c.typed);
    EXPECT_EQ(u.idleSeconds, c.stored) << c.typed;
  }
}

TEST(UserListRules, ValidationTable) {
  const SecretHash stored{"pbkdf2", "h", "s"};
  struct Case {
    std::vector<SimpleUser> users;
    std::optional<std::string> failure;
  };
  // Names are compared trimmed and without regard to case, also beyond ASCII, and the message
  // shows the later user's trimmed name. A user without a name is called by position, counted from
  // 1. A password of blanks only counts as missing.
  const std::vector<Case> cases = {
      {{}, std::nullopt},
      {{user("anna", "pw")}, std::nullopt},
      {{user("anna", "", stored)}, std::nullopt},  // only the hash: the password is set
      {{user("   ", "pw")}, "User 1: Username is required."},
      {{user("anna", "pw"), user("", "pw")}, "User 2: Username is required."},
      {{user(" anna ", "  ")}, "anna: Password is required."},
      {{user("Admin", "pw"), user(" admin ", "pw")},
       "Two users are both named \"admin\" - usernames must be unique."},
      {{user("Admin", "pw"), user("admin", "")}, "admin: Password is required."},  // before the duplicate
      {{user("", "pw"), user("anna", "")}, "User 1: Username is required."},       // the first failure only
      {{user("anna", "pw"), user("bob", "pw"), user("ÄNNA", "pw"), user("änna", "pw")},
       "Two users are both named \"änna\" - usernames must be unique."},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    EXPECT_EQ(UserListRules::validate(cases[i].users), cases[i].failure) << "case " << i;
  }
  std::vector<SimpleUser> blanks = {user(" anna ", " pw ")};
  UserListRules::validate(blanks);
  EXPECT_EQ(blanks[0].username, " anna ");  // validation changes nothing
}

// The second argument is the number of users left. With index 2 selected and 2 left, the last
// valid index is 1. With none left, or nothing selected before, there is no selection.
TEST(UserListRules, SelectionAfterRemoval) {
  using R = UserListRules;
  EXPECT_EQ(R::selectionAfterRemoval(2, 2), 1u);  // the selected last user went: the one before it
  EXPECT_EQ(R::selectionAfterRemoval(0, 2), 0u);  // one above went: the same position
  EXPECT_EQ(R::selectionAfterRemoval(0, 0), std::nullopt);
  EXPECT_EQ(R::selectionAfterRemoval(std::nullopt, 3), std::nullopt);
}

TEST(UserListRules, ReturnPageEntriesByPanelNameThenIndex) {
  PanelSpec alpha;
  alpha = alpha.with(&PanelSpec::id, "p-a");
  alpha = alpha.with(&PanelSpec::name, "Alpha");
  PanelSpec beta;
  beta = beta.with(&PanelSpec::id, "p-b");
  beta = beta.with(&PanelSpec::name, "Beta");
  const auto page = [](std::string id, std::string panelId, std::string name, int index) {
    PageSpec p;
    p = p.with(&PageSpec::id, std::move(id));
    p = p.with(&PageSpec::panelId, std::move(panelId));
    p = p.with(&PageSpec::name, std::move(name));
    p = p.with(&PageSpec::index, index);
    return p;
  };
  const std::vector<PageSpec> pages = {page("b0", "p-b", "Main", 0), page("a1", "p-a", "Popup", 1),
                                       page("a0", "p-a", "Home", 0), page("x0", "gone", "Lost", 0)};
  using E = UserListRules::ReturnPageEntry;
  // Panels and pages go in out of order, so the expected list can only come from sorting.
  const std::vector<E> entries = UserListRules::returnPageEntries({beta, alpha}, pages);
  EXPECT_EQ(entries, (std::vector<E>{{"", "None (stay on current page)"},
                                     {"x0", "Panel / Lost"},
                                     {"a0", "Alpha / Home"},
                                     {"a1", "Alpha / Popup"},
                                     {"b0", "Beta / Main"}}));
  // An id that is not in the entries, like the empty one, gives index 0, the "None" entry.
  EXPECT_EQ(UserListRules::returnPageIndex(entries, "a1"), 3u);
  EXPECT_EQ(UserListRules::returnPageIndex(entries, "deleted-page"), 0u);
  EXPECT_EQ(UserListRules::returnPageIndex(entries, ""), 0u);
}

// Panel names order by their UTF-16 code units: a character beyond U+FFFF (written as a surrogate
// pair, 0xD800 to 0xDBFF) comes before the characters from U+E000 to U+FFFF, and a name that begins
// like a longer one comes first.
TEST(UserListRules, ReturnPageEntriesOrderPanelNamesByCharacterCode) {
  struct Case {
    std::string first;
    std::string second;
  };
  // Comparing UTF-8 bytes would fail the first row: U+1F600 starts with 0xF0, after 0xEF, but its
  // first UTF-16 unit 0xD83D is below 0xFF28. The literal is split before "all" because the hex
  // escape would otherwise swallow the "a" as another digit.
  const std::vector<Case> cases = {
      {"\xF0\x9F\x98\x80 Garden", "\xEF\xBC\xA8" "all"},  // U+1F600 before U+FF28
      {"\xF0\x9F\x8F\xA0", "\xEE\x80\x80"},            // U+1F3E0 before U+E000
      {"Z", "a"},
      {"Hall", "Hall 2"},
      {"\xC3\xA4", "\xEF\xBC\xA1"},                      // U+00E4 before U+FF21
  };
  for (const Case& c : cases) {
    PanelSpec first;
    first = first.with(&PanelSpec::id, "p-1").with(&PanelSpec::name, c.first);
    PanelSpec second;
    second = second.with(&PanelSpec::id, "p-2").with(&PanelSpec::name, c.second);
    PageSpec one;
    one = one.with(&PageSpec::id, "one").with(&PageSpec::panelId, "p-1").with(&PageSpec::name, "Home");
    PageSpec two;
    two = two.with(&PageSpec::id, "two").with(&PageSpec::panelId, "p-2").with(&PageSpec::name, "Home");
    // Both lists are passed in reverse, so merely keeping the input order fails. Entry 0 is the
    // "None" entry, hence the checks at 1 and 2.
    const auto entries = UserListRules::returnPageEntries({second, first}, {two, one});
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[1].key, "one") << c.first << " / " << c.second;
    EXPECT_EQ(entries[2].key, "two") << c.first << " / " << c.second;
  }
}

}  // namespace gateway_users_test
