// A project file of an older version kept its app users' passwords and PINs in clear: opened, saved
// and exported, no file holds them in clear any more, and the hashes stored instead verify against
// them.
#include <gtest/gtest.h>

#include <fstream>

#include "document/EditorProjectExport.h"
#include "document/EditorShellPageState.h"
#include "services/ProjectFileService.h"
#include "support/FileBytes.h"
#include "support/FixtureText.h"
#include "support/TempHome.h"
#include "utils/Pbkdf2.h"

namespace editor_user_secrets_test {

using namespace orbisane;
using orbisane::document::EditorShellPageState;
using orbisane::testing::readBytes;
namespace fs = std::filesystem;

namespace {

struct ClearSecret {
  const char* userId;
  const char* key;  // "password" or "pin"
  const char* secret;
};

// What tests/core/fixtures/older-project-clear-secrets.orbix holds in clear.
const std::vector<ClearSecret> kClearSecrets = {
    {"user-1", "password", "Fjord-Sunrise-2019"},
    {"user-1", "pin", "4711"},
    {"user-2", "password", "Hardanger#88"},
};

// The user of the id in a list of user maps (a JSON list or the gateway settings' own).
template <class Users>
const Json* userOf(const Users& users, const std::string& id) {
  for (const Json& user : users)
    if (user.value("id", "") == id) return &user;
  return nullptr;
}

// Every text of the value, at any depth.
void collectTexts(const Json& value, std::vector<std::string>& texts) {
  if (value.is_string()) texts.push_back(value.get<std::string>());
  if (value.is_structured())
    for (const Json& item : value) collectTexts(item, texts);
}

// The users of a written file hold no secret in clear, and their hashes verify against the secrets.
void expectSealed(const fs::path& file) {
  SCOPED_TRACE(file.string());
  const std::string bytes = readBytes(file);
  const Json map = ProjectFileService::parse(bytes);
  std::vector<std::string> texts;
  collectTexts(map, texts);
  const Json& users = map["gateway"]["users"];
  for (const ClearSecret& c : kClearSecrets) {
    SCOPED_TRACE(std::string(c.userId) + " " + c.key);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), c.secret), 0);
    EXPECT_EQ(bytes.find('"' + std::string(c.secret) + '"'), std::string::npos);
    const Json* user = userOf(users, c.userId);
    ASSERT_NE(user, nullptr);
    const std::string key = c.key;
    EXPECT_EQ(user->at(key), "");
    EXPECT_EQ(user->at(key + "Algo"), "pbkdf2");
    EXPECT_EQ(pbkdf2HmacSha256Hex(c.secret, user->at(key + "Salt").get<std::string>()),
              user->at(key + "Hash").get<std::string>());
  }
  // A user without a PIN gets none; a stored hash stays as it was.
  EXPECT_FALSE(userOf(users, "user-2")->contains("pinHash"));
  const Json* guest = userOf(users, "user-3");
  ASSERT_NE(guest, nullptr);
  EXPECT_EQ(guest->at("passwordSalt"), "id-m7q2x1-abcdefghijkl");
  EXPECT_EQ(guest->at("passwordHash"), "0b3c5d2f0e8a1c4b6d9f2e7a5c3b1d0f8e6a4c2b0d9f7e5a3c1b9d7f5e3a1c0b");
  EXPECT_FALSE(guest->contains("pinHash"));
}

class UserSecretsTest : public ::testing::Test {
 protected:
  UserSecretsTest() {
    fs::create_directories(home.projectsFolder());
    ownFile = home.projectsFolder() / "old-villa.orbix";
    std::ofstream(ownFile, std::ios::binary)
        << orbisane::testing::fixtureText("older-project-clear-secrets.orbix");
    state.loadSavedProjects();
  }

  void openOldVilla() {
    for (const ProjectEntry& entry : state.savedProjects)
      if (entry.name == "Old Villa") state.handleProjectOpened(entry);
    ASSERT_TRUE(state.project.has_value());
  }

  orbisane::testing::TempHome home;
  EditorShellPageState state{false};
  fs::path ownFile;
};

}  // namespace

TEST_F(UserSecretsTest, TheFixtureHoldsTheSecretsInClear) {
  const Json map = ProjectFileService::load(ownFile);
  for (const ClearSecret& c : kClearSecrets)
    EXPECT_EQ(userOf(map["gateway"]["users"], c.userId)->at(c.key), c.secret);
}

TEST_F(UserSecretsTest, OpeningHashesThemAndMarksTheProjectChanged) {
  openOldVilla();
  EXPECT_TRUE(state.isDirty);
  const std::vector<Json>& users = state.project->gateway().users();
  for (const ClearSecret& c : kClearSecrets) {
    SCOPED_TRACE(std::string(c.userId) + " " + c.key);
    const Json* user = userOf(users, c.userId);
    ASSERT_NE(user, nullptr);
    const std::string key = c.key;
    EXPECT_EQ(user->at(key), "");
    EXPECT_EQ(pbkdf2HmacSha256Hex(c.secret, user->at(key + "Salt").get<std::string>()),
              user->at(key + "Hash").get<std::string>());
  }
  // The other keys keep their places: the sealed secret stays where it was, its hash comes last.
  const Json& ola = *userOf(users, "user-1");
  std::vector<std::string> keys;
  for (const auto& entry : ola.items()) keys.push_back(entry.key());
  EXPECT_EQ(keys, (std::vector<std::string>{"id", "username", "displayName", "password", "pin",
                                            "sipExtension", "sipPassword", "idleReturnEnabled", "idleSeconds",
                                            "returnPage", "passwordAlgo", "passwordHash", "passwordSalt",
                                            "pinAlgo", "pinHash", "pinSalt"}));
}

TEST_F(UserSecretsTest, NeitherTheSavedNorTheExportedFileHoldsThemInClear) {
  openOldVilla();
  state.saveProject();
  EXPECT_FALSE(state.isDirty);
  expectSealed(ownFile);

  const fs::path exported = home.path() / "handover.orbix";
  document::exportProjectFile(state, [&](const ExportSaveRequest&) { return std::optional(exported); });
  expectSealed(exported);

  // Opened again, the saved project has nothing left to seal.
  state.handleCloseProject();
  openOldVilla();
  EXPECT_FALSE(state.isDirty);
}

TEST_F(UserSecretsTest, AProjectWithoutClearSecretsOpensUnchanged) {
  Json map = ProjectFileService::load(ownFile);
  for (Json& user : map["gateway"]["users"]) {
    if (user["id"] != "user-3") user["password"] = "", user["pin"] = "";
  }
  state.openProjectMap(map, ownFile);
  EXPECT_FALSE(state.isDirty);
  EXPECT_EQ(state.project->gateway().users(), map["gateway"]["users"].get<std::vector<Json>>());
}

TEST_F(UserSecretsTest, AProjectFromAGatewayIsStoredSealed) {
  Json block = ProjectFileService::load(ownFile);
  block["name"] = "From the gateway";
  document::openProjectFromGateway(state, block);
  ASSERT_TRUE(state.project.has_value());
  EXPECT_FALSE(state.isDirty);
  expectSealed(state.project->file());
}

}  // namespace editor_user_secrets_test
