// Project-file text written without being opened (a backup, an export, a download from a gateway)
// has its app users' clear passwords and PINs hashed by the rule of opening, and keeps everything
// else byte for byte.
#include <gtest/gtest.h>

#include "models/ProjectUser.h"
#include "services/ProjectFileService.h"
#include "services/ProjectTextSecrets.h"
#include "support/ClearSecretsFixture.h"
#include "support/RichProjectFixture.h"

namespace project_text_secrets_test {

using namespace orbisane;
using orbisane::testing::olderProjectWithClearSecrets;

namespace {

// A project-file envelope around the project text.
std::string envelope(const std::string& project) {
  return R"({"schema":"orbisane-configurator-glimmet","version":1,"project":)" + project + "}";
}

// The project map of the text as opening it seals it: what a sealed text must hold, hashes aside.
Json openedWithoutHashes(const std::string& text) {
  Json project = ProjectFileService::parse(text);
  hashClearUserSecretsOfProject(project);
  return project;
}

// The same with every hash, salt and algorithm dropped, so that two sealings compare equal.
void dropHashes(Json& value) {
  if (value.is_object()) {
    for (const char* key : {"passwordAlgo", "passwordHash", "passwordSalt", "pinAlgo", "pinHash", "pinSalt"})
      value.erase(key);
  }
  if (value.is_structured())
    for (Json& item : value) dropHashes(item);
}

Json comparable(Json project) {
  dropHashes(project);
  return project;
}

}  // namespace

TEST(ProjectTextSecrets, TheOlderFixtureIsSealedWithTheRestByteForByte) {
  const std::string text = olderProjectWithClearSecrets();
  ASSERT_FALSE(text.empty());
  const std::optional<std::string> sealed = ProjectTextSecrets::sealed(text);
  ASSERT_TRUE(sealed);
  orbisane::testing::expectSealedCopy(text, *sealed);
  // Before the first user and from the user that held nothing in clear on, not a byte changed.
  const std::size_t firstUser = text.find("{\n          \"id\": \"user-1\"");
  const std::size_t thirdUser = text.find("{\n          \"id\": \"user-3\"");
  ASSERT_NE(firstUser, std::string::npos);
  ASSERT_NE(thirdUser, std::string::npos);
  EXPECT_EQ(sealed->substr(0, firstUser), text.substr(0, firstUser));
  EXPECT_TRUE(sealed->ends_with(text.substr(thirdUser)));
  // A sealed user is written where it stood, as a save writes it at that depth.
  EXPECT_NE(sealed->find("\n        {\n          \"id\": \"user-1\",\n          \"username\": \"ola\",\n"),
            std::string::npos);
}

TEST(ProjectTextSecrets, SealsWhatOpeningSeals) {
  struct Case {
    const char* name;
    std::string text;
  };
  const std::string user = R"({"id":"u","username":"ola","password":"Fjord","pin":"4711"})";
  const std::vector<Case> cases = {
      {"compact", envelope(R"({"name":"A","gateway":{"users":[)" + user + "]}}")},
      {"blanks everywhere",
       envelope(" {\r\n\t\"gateway\" :\t{ \"users\" : [ " + user + " , {\"pin\":\"1\"} ] } } ")},
      {"a byte-order mark", "\xEF\xBB\xBF" + envelope(R"({"gateway":{"users":[)" + user + "]}}")},
      {"an escaped key", envelope(R"({"gateway":{"us\u0065rs":[)" + user + "]}}")},
      {"a repeated gateway",
       envelope(R"({"gateway":{"users":[)" + user + R"(]},"gateway":{"users":[)" + user + "]}}")},
      {"texts with brackets and escapes",
       envelope(
           R"({"notes":"a \"}] [{ \\","gateway":{"a":[{"b":"]"}],"users":[{"id":"x","displayName":"}\"{",)"
           R"("password":"p\"w"}]}})")},
      {"a user between others",
       envelope(R"({"gateway":{"users":[1,null,"x",)" + user + R"(,[]],"n":-1.5e3}})")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<std::string> sealed = ProjectTextSecrets::sealed(c.text);
    ASSERT_TRUE(sealed);
    // Quoted: a hash or salt may hold the same digits by chance.
    EXPECT_EQ(sealed->find("\"Fjord\""), std::string::npos);
    EXPECT_EQ(sealed->find("\"4711\""), std::string::npos);
    EXPECT_EQ(comparable(ProjectFileService::parse(*sealed)), comparable(openedWithoutHashes(c.text)));
    Json again = ProjectFileService::parse(*sealed);
    EXPECT_FALSE(hashClearUserSecretsOfProject(again));
  }
}

TEST(ProjectTextSecrets, LeavesTextWithoutClearUserSecretsAlone) {
  struct Case {
    const char* name;
    std::string text;
  };
  const std::vector<Case> cases = {
      {"the rich project", ProjectFileService::encode(orbisane::testing::richProjectMap())},
      {"empty secrets", envelope(R"({"gateway":{"users":[{"id":"u","password":"","pin":""}]}})")},
      {"secrets of another kind", envelope(R"({"gateway":{"users":[{"id":"u","password":7,"pin":null}]}})")},
      {"a password elsewhere", envelope(R"({"mqtt":{"password":"broker"},"users":[{"password":"x"}],)"
                                        R"("gateway":{"password":"y","users":{"password":"z"}}})")},
      {"users outside the project", R"({"gateway":{"users":[{"password":"x"}]},"project":{}})"},
      {"not JSON", "<html>password</html>"},
      {"cut short", envelope(R"({"gateway":{"users":[{"id":"u","password":"x"}]}})").substr(0, 70)},
      {"bytes after the value", envelope(R"({"gateway":{"users":[{"password":"x"}]}})") + " x"},
      {"unclosed text", R"({"project":{"gateway":{"users":[{"password":"x})"},
      {"empty", ""},
  };
  for (const Case& c : cases) EXPECT_FALSE(ProjectTextSecrets::sealed(c.text)) << c.name;
}

}  // namespace project_text_secrets_test
