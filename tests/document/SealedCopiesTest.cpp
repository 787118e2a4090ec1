// The copies the tool makes of a project file without opening it for editing (the backup of the
// first save, the project manager's export) hold no app user's password or PIN in clear, also when
// the file itself, written by an older version, does; a file without such secrets is copied byte for
// byte.
#include <gtest/gtest.h>

#include <fstream>

#include "document/EditorShellPageState.h"
#include "services/ProjectFileService.h"
#include "support/ClearSecretsFixture.h"
#include "support/FileBytes.h"
#include "support/TempHome.h"

namespace sealed_copies_test {

using namespace orbisane;
using orbisane::document::EditorShellPageState;
using orbisane::testing::expectSealedCopy;
using orbisane::testing::olderProjectWithClearSecrets;
using orbisane::testing::readBytes;
namespace fs = std::filesystem;

namespace {

// The older project with every secret it held in clear blanked, in the file's own layout.
std::string withoutClearSecrets(std::string text) {
  for (const orbisane::testing::ClearSecret& c : orbisane::testing::clearSecretsOfOlderProject()) {
    const std::string clear = '"' + std::string(c.key) + "\": \"" + c.secret + '"';
    text.replace(text.find(clear), clear.size(), '"' + std::string(c.key) + "\": \"\"");
  }
  return text;
}

class SealedCopiesTest : public ::testing::Test {
 protected:
  SealedCopiesTest() { fs::create_directories(home.projectsFolder()); }

  fs::path writeProject(const std::string& text) {
    const fs::path file = home.projectsFolder() / "old-villa.orbix";
    std::ofstream(file, std::ios::binary) << text;
    return file;
  }

  orbisane::testing::TempHome home;
};

}  // namespace

TEST_F(SealedCopiesTest, TheFirstSaveAfterOpeningBacksUpTheFileWithItsSecretsHashed) {
  const std::string original = olderProjectWithClearSecrets();
  const fs::path file = writeProject(original);
  EditorShellPageState state{false};
  state.loadSavedProjects();
  ASSERT_EQ(state.savedProjects.size(), 1u);
  state.handleProjectOpened(state.savedProjects.front());
  ASSERT_TRUE(state.project.has_value());
  state.saveProject();
  EXPECT_FALSE(state.isDirty);

  const fs::path backup = ProjectFileService::backupFileFor(file);
  ASSERT_TRUE(fs::exists(backup));
  {
    SCOPED_TRACE("the backup");
    expectSealedCopy(original, readBytes(backup));
  }
  {
    SCOPED_TRACE("the saved file");
    const std::string saved = readBytes(file);
    for (const orbisane::testing::ClearSecret& c : orbisane::testing::clearSecretsOfOlderProject())
      EXPECT_EQ(saved.find('"' + std::string(c.secret) + '"'), std::string::npos) << c.secret;
  }
}

TEST_F(SealedCopiesTest, TheExportOfAFileNeverOpenedHoldsNoSecretInClear) {
  const std::string original = olderProjectWithClearSecrets();
  const fs::path file = writeProject(original);
  const fs::path exported = home.path() / "handover" / "old-villa.orbix";
  ProjectFileService::exportProject(file, exported);
  expectSealedCopy(original, readBytes(exported));
  EXPECT_EQ(readBytes(file), original);  // the source stays as it was
}

TEST_F(SealedCopiesTest, AFileWithoutClearSecretsIsCopiedByteForByte) {
  const std::string original = withoutClearSecrets(olderProjectWithClearSecrets());
  ASSERT_NE(original, olderProjectWithClearSecrets());
  const fs::path file = writeProject(original);

  const fs::path exported = home.path() / "old-villa-export.orbix";
  ProjectFileService::exportProject(file, exported);
  EXPECT_EQ(readBytes(exported), original);

  Json project = ProjectFileService::load(file);
  project["notes"] = "changed";
  ProjectFileService::save(project, "Old Villa", file);
  EXPECT_EQ(readBytes(ProjectFileService::backupFileFor(file)), original);
}

}  // namespace sealed_copies_test
