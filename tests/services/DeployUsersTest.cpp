/*
 * Covers how gateway users are made ready for a deploy. hashSecrets() replaces typed passwords and
 * pins with salted PBKDF2 hashes and refuses a user who has no password, while buildUser() and
 * buildUsers() lay out the entries of the payload with their fixed keys and fallback values. Most
 * tests use the fixed environment for repeatable salts; the one about fresh salts needs the
 * system's random source.
 */
#include <gtest/gtest.h>

#include <regex>

#include "services/DeployPayloadTestSupport.h"
#include "services/DeployUsers.h"
#include "utils/Pbkdf2.h"

namespace deploy_users_test {

using namespace orbisane;
using orbisane::testing::FixedDeployEnvironment;
using orbisane::testing::keysOf;

namespace {

// The keys of an entry in order, for a user with a password and no pin. They are written even when
// the stored user lacks most of them.
const std::vector<std::string> kPasswordOnlyKeys = {"id",
                                                    "username",
                                                    "displayName",
                                                    "role",
                                                    "sipExtension",
                                                    "sipPassword",
                                                    "inactivityEnabled",
                                                    "inactivityTimeoutSeconds",
                                                    "inactivityPageId",
                                                    "passwordSalt",
                                                    "passwordHash",
                                                    "passwordAlgo",
                                                    "enabled"};

}  // namespace

// PBKDF2-HMAC-SHA-256 over the secret's and the salt text's UTF-8 bytes, 100000 rounds, 32 bytes; the
// expected keys were computed with an independent implementation (Python's hashlib).
TEST(DeployUsers, HashesMatchKnownPbkdf2Values) {
  struct Case {
    const char* secret;
    const char* salt;
    const char* hash;
  };
  // The second salt has the shape of a generated one: "id-", ten characters, a dash and twelve
  // more.
  const Case cases[] = {
      {"password", "salt", "0390382f331b7c6659a9301b156e7adaa3daad51b3443652fc4e459b95ebde37"},
      {"Secret-1", "id-hdx9bkgv9c-0123456789ab",
       "b3c7f1da134718e52525acba9f8244a4c5af2ffcf3cc846065ea120604aa73b7"},
  };
  for (const Case& c : cases) EXPECT_EQ(pbkdf2HmacSha256Hex(c.secret, c.salt), c.hash) << c.secret;
}

TEST(DeployUsers, EntriesOfStoredAndTypedSecrets) {
  FixedDeployEnvironment fixed;
  const Json stored = {{"username", "anna"}, {"passwordHash", "feed"}};
  // Only a username and a hash are stored, so the rest is filled in: id and display name take the
  // username, the salt is empty and the algorithm is pbkdf2.
  Json entry = DeployUsers::buildUser(stored, fixed.environment);
  EXPECT_EQ(keysOf(entry), kPasswordOnlyKeys);
  EXPECT_EQ(entry["id"], "anna");
  EXPECT_EQ(entry["displayName"], "anna");
  EXPECT_EQ(entry["passwordSalt"], "");
  EXPECT_EQ(entry["passwordAlgo"], "pbkdf2");
  EXPECT_EQ(entry["inactivityTimeoutSeconds"], 0);

  const Json typed = {{"id", "u1"},
                      {"username", "bo"},
                      {"password", "typed"},
                      {"passwordHash", "old"},
                      {"passwordSalt", "old"},
                      {"passwordAlgo", "md5"}};
  // A typed password wins over a stored hash: the old hash, salt and algorithm are all replaced,
  // so no mix of old and new values can remain.
  entry = DeployUsers::buildUser(typed, fixed.environment);
  EXPECT_TRUE(
      std::regex_match(entry["passwordSalt"].get<std::string>(), std::regex("id-[0-9a-z]{10}-[0-9a-z]{12}")));
  EXPECT_EQ(entry["passwordHash"], pbkdf2HmacSha256Hex("typed", entry["passwordSalt"].get<std::string>()));
  EXPECT_EQ(entry["passwordAlgo"], "pbkdf2");
  EXPECT_FALSE(entry.contains("password"));
  EXPECT_FALSE(entry.contains("pinHash"));

  // The id falls back to the username and then to the clock: with both empty, the fixed moment
  // gives "user-1765800000123456".
  const Json noId = {{"id", ""}, {"username", ""}, {"passwordHash", "x"}};
  EXPECT_EQ(DeployUsers::buildUser(noId, fixed.environment)["id"],
            "user-" + std::to_string(orbisane::testing::kDeployMoment));
}

TEST(DeployUsers, EveryDeployHashesWithAFreshSalt) {
  const std::vector<Json> users = {{{"username", "anna"}, {"password", "same"}, {"pin", "1234"}}};
  const DeployEnvironment system = DeployEnvironment::system();
  const Json first = DeployUsers::buildUsers(DeployUsers::hashSecrets(users, system), system)[0];
  const Json second = DeployUsers::buildUsers(DeployUsers::hashSecrets(users, system), system)[0];
  // Name, password and pin are the same in both runs, so the salts alone make the hashes differ.
  EXPECT_NE(first["passwordSalt"], second["passwordSalt"]);
  EXPECT_NE(first["passwordHash"], second["passwordHash"]);
  EXPECT_NE(first["pinHash"], second["pinHash"]);
  // The pin is hashed with its own salt, stored beside it as pinSalt.
  EXPECT_EQ(first["pinHash"], pbkdf2HmacSha256Hex("1234", first["pinSalt"].get<std::string>()));
}

// The hashed maps keep every other key in place; the typed secrets are gone.
TEST(DeployUsers, HashedMapsCarryNoTypedSecret) {
  FixedDeployEnvironment fixed;
  const std::vector<Json> users = {
      {{"username", "anna"}, {"password", "pw"}, {"pin", ""}, {"sipPassword", "sip"}}};
  const Json hashed = DeployUsers::hashSecrets(users, fixed.environment)[0];
  // The password key disappears and its three replacements are appended at the end. The empty pin
  // stays as it was and gets no hash.
  EXPECT_EQ(keysOf(hashed), (std::vector<std::string>{"username", "pin", "sipPassword", "passwordAlgo",
                                                      "passwordHash", "passwordSalt"}));
  EXPECT_EQ(hashed["pin"], "");
  EXPECT_EQ(hashed["passwordHash"], pbkdf2HmacSha256Hex("pw", hashed["passwordSalt"].get<std::string>()));
}

TEST(DeployUsers, UsersWithoutPasswordAreNamedInTheError) {
  FixedDeployEnvironment fixed;
  struct Case {
    Json user;
    const char* name;
  };
  // The name in the message is the username, then the display name, then the position counted from
  // 1. An empty password counts as none, and a pin hash does not stand in for one.
  const Case cases[] = {
      {{{"username", "anna"}}, "anna"},
      {{{"username", ""}, {"displayName", "Guest Room"}, {"password", ""}}, "Guest Room"},
      {{{"pinHash", "abc"}}, "User 2"},
  };
  for (const Case& c : cases) {
    // The first user is valid, so the faulty one is second in the list, which is where "User 2"
    // comes from.
    const std::vector<Json> users = {{{"username", "ok"}, {"passwordHash", "h"}}, c.user};
    try {
      DeployUsers::hashSecrets(users, fixed.environment);
      ADD_FAILURE() << c.user.dump();
    } catch (const DeployPayloadError& error) {
      // The search includes the quotation marks, so the name must stand alone between them and not
      // merely be part of a longer text.
      EXPECT_NE(std::string(error.what()).find("\"" + std::string(c.name) + "\""), std::string::npos)
          << error.what();
    }
  }
}

}  // namespace deploy_users_test
