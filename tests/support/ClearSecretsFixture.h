#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Json.h"
#include "services/ProjectFileService.h"
#include "support/FixtureText.h"
#include "utils/Pbkdf2.h"

namespace orbisane::testing {

// A project file of an older version whose app users hold passwords and PINs in clear:
// tests/core/fixtures/older-project-clear-secrets.orbix.
inline std::string olderProjectWithClearSecrets() { return fixtureText("older-project-clear-secrets.orbix"); }

struct ClearSecret {
  const char* userId;
  const char* key;  // "password" or "pin"
  const char* secret;
};

// What that file holds in clear. Its third user holds a stored hash and nothing in clear.
inline const std::vector<ClearSecret>& clearSecretsOfOlderProject() {
  static const std::vector<ClearSecret> secrets = {
      {"user-1", "password", "Fjord-Sunrise-2019"},
      {"user-1", "pin", "4711"},
      {"user-2", "password", "Hardanger#88"},
  };
  return secrets;
}

// The project map without its app users.
inline Json withoutUsers(Json project) {
  project["gateway"].erase("users");
  return project;
}

inline const Json* userWithId(const Json& users, const std::string& id) {
  for (const Json& user : users)
    if (user.value("id", "") == id) return &user;
  return nullptr;
}

// The copy of the older project holds none of its secrets in clear, but their hashes, which verify
// against them; every user keeps the rest of its record, and the rest of the project is the same.
inline void expectSealedCopy(const std::string& original, const std::string& copy) {
  for (const ClearSecret& c : clearSecretsOfOlderProject())
    EXPECT_EQ(copy.find('"' + std::string(c.secret) + '"'), std::string::npos) << c.secret;
  const Json before = ProjectFileService::parse(original);
  const Json after = ProjectFileService::parse(copy);
  EXPECT_EQ(withoutUsers(after), withoutUsers(before));
  const Json& users = after["gateway"]["users"];
  ASSERT_EQ(users.size(), before["gateway"]["users"].size());
  for (const ClearSecret& c : clearSecretsOfOlderProject()) {
    SCOPED_TRACE(std::string(c.userId) + " " + c.key);
    const Json* user = userWithId(users, c.userId);
    ASSERT_NE(user, nullptr);
    const std::string key = c.key;
    EXPECT_EQ(user->at(key), "");
    EXPECT_EQ(user->at(key + "Algo"), "pbkdf2");
    EXPECT_EQ(pbkdf2HmacSha256Hex(c.secret, user->at(key + "Salt").get<std::string>()),
              user->at(key + "Hash").get<std::string>());
  }
  for (const Json& user : before["gateway"]["users"]) {
    const Json* sealed = userWithId(users, user.at("id"));
    ASSERT_NE(sealed, nullptr);
    for (const auto& [key, value] : user.items())
      if (key != "password" && key != "pin") EXPECT_EQ(sealed->at(key), value) << key;
  }
}

}  // namespace orbisane::testing
