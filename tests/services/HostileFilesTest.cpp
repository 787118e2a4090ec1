// Files a hostile or unlucky user can leave where the tool reads and writes: each is a clear error
// of its reader (or the defaults), never a crash, and no temporary file outlives its operation.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <fstream>
#include <functional>

#include "services/AppSettingsService.h"
#include "services/ProjectFileService.h"
#include "support/FileBytes.h"
#include "support/HostileJson.h"
#include "support/TempHome.h"
#include "utils/JsonInput.h"

namespace hostile_files_test {

using namespace orbisane;
namespace fs = std::filesystem;
using orbisane::testing::HostileProjectFile;
using orbisane::testing::hostileProjectFiles;
using orbisane::testing::nestedArrays;
using orbisane::testing::nestedObjects;
using orbisane::testing::projectFileAround;
using orbisane::testing::readBytes;
using orbisane::testing::TempHome;
using orbisane::testing::writeBytes;

namespace {

Json projectNamed(const std::string& name, int marker = 0) {
  return Json{{"name", name}, {"marker", marker}};
}

// Every file or link under the folder whose name ends in ".tmp".
std::vector<fs::path> temporaryFilesIn(const fs::path& folder) {
  std::vector<fs::path> found;
  std::error_code ignored;
  for (auto it = fs::recursive_directory_iterator(folder, ignored); it != fs::recursive_directory_iterator();
       it.increment(ignored)) {
    if (it->path().string().ends_with(".tmp") && !it->is_directory()) found.push_back(it->path());
  }
  return found;
}

// Writes past the given size fail (as on a full disk) while the object lives.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &old_);
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = old_;
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, oldHandler_);
  }

 private:
  rlimit old_{};
  void (*oldHandler_)(int) = nullptr;
};

class HostileFiles : public ::testing::Test {
 protected:
  TempHome home;
};

}  // namespace

// Without a backup each is the format error of the project file, with the reader's own message
// and never the JSON library's; with one, the backup is read silently.
TEST_F(HostileFiles, ProjectFileIsAFormatErrorAndFallsBackToItsBackup) {
  for (const HostileProjectFile& c : hostileProjectFiles()) {
    const fs::path file = home.projectsFolder() / "hostile.orbix";
    writeBytes(file, c.text);
    try {
      ProjectFileService::load(file);
      ADD_FAILURE() << c.what << ": loaded";
    } catch (const ProjectFormatError& error) {
      EXPECT_TRUE(std::string(error.what()).starts_with(c.formatError)) << c.what << ": " << error.what();
    }
    writeBytes(ProjectFileService::backupFileFor(file),
               ProjectFileService::encode(projectNamed("Backup", 7)));
    EXPECT_EQ(ProjectFileService::load(file), projectNamed("Backup", 7)) << c.what;
    ProjectFileService::remove(file);
  }
}

TEST_F(HostileFiles, LoadingAFolderIsAFileErrorWithoutFallBack) {
  const fs::path folder = home.projectsFolder() / "folder.orbix";
  fs::create_directories(folder);
  writeBytes(ProjectFileService::backupFileFor(folder), ProjectFileService::encode(projectNamed("Backup")));
  try {
    ProjectFileService::load(folder);
    FAIL() << "loaded a folder";
  } catch (const ProjectFileError& error) {
    EXPECT_EQ(std::string(error.what()), "Could not read \"" + folder.string() + "\": Is a directory.");
  }
}

// The settings are read as the defaults whatever stands at their path; saving a key then replaces
// an unreadable file with the new keys alone, or, where a folder stands, fails without leaving a
// temporary file.
TEST_F(HostileFiles, SettingsGiveTheDefaults) {
  struct Case {
    const char* what;
    std::string text;
  };
  const Case cases[] = {
      {"a value nested 60,000 deep", R"({"autosaveEnabled":false,"x":)" + nestedArrays(60'000) + "}"},
      {"a value nested 20,000 deep", R"({"autosaveEnabled":false,"x":)" + nestedObjects(20'000) + "}"},
      {"a number too large for a double", R"({"autosaveEnabled":false,"x":1e400})"},
  };
  const fs::path file = AppSettingsService::settingsFile();
  for (const Case& c : cases) {
    writeBytes(file, c.text);
    EXPECT_TRUE(AppSettingsService::loadAutosaveEnabled()) << c.what;
    EXPECT_EQ(AppSettingsService::loadLastGatewayAddress(), "") << c.what;
    AppSettingsService::saveLastGatewayAddress("10.0.0.2");
    EXPECT_EQ(readBytes(file), R"({"lastGatewayAddress":"10.0.0.2"})") << c.what;
  }
  fs::remove(file);
  fs::create_directories(file / "inside");
  EXPECT_TRUE(AppSettingsService::loadAutosaveEnabled());
  EXPECT_EQ(AppSettingsService::loadLastGatewayAddress(), "");
  EXPECT_THROW(AppSettingsService::saveAutosaveEnabled(false), ProjectFileError);
  EXPECT_TRUE(temporaryFilesIn(home.path()).empty());
}

// No temporary file outlives the operation that made it, whether it succeeds or fails.
TEST_F(HostileFiles, NoTemporaryFileOutlivesItsOperation) {
  struct Case {
    const char* what;
    std::function<void()> run;
  };
  const Case cases[] = {
      {"a save whose backup copy fails part-way (disk full)",
       [] {
         // The old file is larger than the limit, the new one smaller: only the backup copy fails.
         const fs::path file =
             ProjectFileService::save(Json{{"name", "Big"}, {"blob", std::string(200'000, 'x')}}, "Big");
         {
           FileSizeLimit limit(64 << 10);
           EXPECT_NO_THROW(ProjectFileService::save(projectNamed("Big", 2), "Big", file));
         }
         EXPECT_FALSE(fs::exists(ProjectFileService::backupFileFor(file)));
         EXPECT_EQ(ProjectFileService::load(file), projectNamed("Big", 2));
       }},
      {"a save whose own write fails part-way (disk full)",
       [] {
         const fs::path file = ProjectFileService::save(projectNamed("Full", 1), "Full");
         FileSizeLimit limit(64 << 10);
         EXPECT_THROW(ProjectFileService::save(Json{{"blob", std::string(200'000, 'x')}}, "Full", file),
                      ProjectFileError);
         EXPECT_EQ(ProjectFileService::load(file), projectNamed("Full", 1));
       }},
      {"a save whose rename and copy fall-back both fail",
       [this] {
         const fs::path target = home.projectsFolder() / "occupied.orbix";
         writeBytes(target / "inside", "a folder stands where the file goes");
         EXPECT_THROW(ProjectFileService::save(projectNamed("Occupied"), "Occupied", target),
                      ProjectFileError);
       }},
      {"removing a project whose last save was cut off",
       [] {
         const fs::path file = ProjectFileService::save(projectNamed("Cut", 1), "Cut");
         writeBytes(ProjectFileService::temporaryFileFor(file), "{\"partial");
         writeBytes(ProjectFileService::temporaryFileFor(ProjectFileService::backupFileFor(file)), "{\"part");
         ProjectFileService::remove(file);
         EXPECT_FALSE(fs::exists(file));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.run();
    EXPECT_EQ(temporaryFilesIn(home.path()), std::vector<fs::path>{});
  }
}

// A symbolic link planted at the name of a temporary file never redirects the write: the link is
// deleted and a new file is made in its place.
TEST_F(HostileFiles, PlantedLinksNeverRedirectAWrite) {
  const fs::path victim = home.path() / "victim.txt";
  const fs::path file = ProjectFileService::save(projectNamed("Linked", 1), "Linked");
  const fs::path names[] = {
      ProjectFileService::temporaryFileFor(file),
      ProjectFileService::temporaryFileFor(ProjectFileService::backupFileFor(file)),
      ProjectFileService::temporaryFileFor(AppSettingsService::settingsFile()),
  };
  for (const fs::path& name : names) {
    writeBytes(victim, "untouched");
    fs::create_symlink(victim, name);
  }
  ProjectFileService::save(projectNamed("Linked", 2), "Linked", file);  // writes the backup too
  AppSettingsService::saveAutosaveEnabled(false);
  EXPECT_EQ(readBytes(victim), "untouched");
  EXPECT_EQ(ProjectFileService::load(file), projectNamed("Linked", 2));
  EXPECT_EQ(ProjectFileService::parse(readBytes(ProjectFileService::backupFileFor(file))),
            projectNamed("Linked", 1));
  EXPECT_FALSE(AppSettingsService::loadAutosaveEnabled());
  for (const fs::path& name : names) EXPECT_FALSE(fs::exists(fs::symlink_status(name))) << name;

  // A link to a missing file is refused just the same: nothing is made at its target.
  const fs::path nowhere = home.path() / "nowhere.txt";
  fs::create_symlink(nowhere, names[0]);
  ProjectFileService::save(projectNamed("Linked", 3), "Linked", file);
  EXPECT_FALSE(fs::exists(nowhere));
}

// A file of a newer version, which this version cannot open, is still kept in the backup before a
// save replaces it; only a torn or foreign file never replaces a backup.
TEST_F(HostileFiles, NewerVersionIsKeptInTheBackup) {
  const fs::path file = ProjectFileService::save(projectNamed("Next", 1), "Next");
  const std::string newer =
      R"({"schema":"orbisane-configurator-glimmet","version":2,"project":{"name":"Next"}})";
  writeBytes(file, newer);
  ProjectFileService::save(projectNamed("Next", 2), "Next", file);
  EXPECT_EQ(readBytes(ProjectFileService::backupFileFor(file)), newer);
  EXPECT_EQ(ProjectFileService::load(file), projectNamed("Next", 2));
}

// Writing is as deep as the deepest value the readers let in, and what it writes reads back.
TEST_F(HostileFiles, TheDeepestReadableProjectSavesAndReadsBack) {
  const std::size_t payloadDepth = kJsonNestingLimit - 2;  // below the envelope and the project map
  const fs::path file = home.projectsFolder() / "deep.orbix";
  writeBytes(file, projectFileAround(nestedArrays(payloadDepth)));
  const Json project = ProjectFileService::load(file);
  ProjectFileService::save(project, "Deep", file);
  EXPECT_EQ(ProjectFileService::load(file), project);
  EXPECT_THROW(ProjectFileService::parse(projectFileAround(nestedArrays(payloadDepth + 1))),
               ProjectFormatError);
}

}  // namespace hostile_files_test
