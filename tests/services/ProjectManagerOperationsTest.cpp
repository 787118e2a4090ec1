/*
 * Runs the project file operations of ProjectFileService against real files and checks both what
 * they return and what they leave on disk. Most tests first save projects through the fixture,
 * which gives back a list entry pointing at the written file, then pass such entries to a rename,
 * clone, import or export. Results are judged by loading the file again, comparing raw bytes, or
 * comparing the set of names in a folder, so a stray backup or temporary file also fails a test.
 * Within a test the cases often build on files left by earlier ones, so their order matters.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <set>
#include <vector>

#include "services/ProjectFileService.h"
#include "support/FileBytes.h"
#include "support/TempHome.h"
#include "utils/Pbkdf2.h"

namespace project_manager_operations_test {

// The rename, clone, import and export rules of the project manager, without a window.

using namespace orbisane;
namespace fs = std::filesystem;
using orbisane::testing::readBytes;
using orbisane::testing::TempHome;
using orbisane::testing::writeBytes;

namespace {

// A set makes the comparison independent of the order in which the directory is walked. The folder
// must exist, as the iterator throws otherwise.
std::set<std::string> fileNamesIn(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& item : fs::directory_iterator(folder)) names.insert(item.path().filename());
  return names;
}

class ProjectManagerOperations : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture for each test, so no test sees the projects of another.
  TempHome home;

  // No target file is given to save, so the service picks a free one: a second "Office" lands in
  // office-2.orbix. The notes repeat the first name, which lets a test recognise the content after
  // the name has changed.
  ProjectEntry saved(const std::string& name, const std::string& owner = "", const std::string& email = "") {
    const Json project{{"name", name}, {"ownerName", owner}, {"ownerEmail", email}, {"notes", "of " + name}};
    return {name, owner, email, std::chrono::system_clock::now(), ProjectFileService::save(project, name)};
  }

  std::set<std::string> filesInProjectsFolder() const { return fileNamesIn(home.projectsFolder()); }
};

}  // namespace

TEST_F(ProjectManagerOperations, RenameTakesAFreeFileUnlessTheNameKeepsItsOwn) {
  struct Case {
    const char* newName;
    const char* fileAfter;
    std::set<std::string> filesAfter;
  };
  const Case cases[] = {
      // Another project holds villa-rosa.orbix: a free file is taken, the old file and backup go.
      {"Villa Rosa", "villa-rosa-2.orbix", {"villa-rosa.orbix", "villa-rosa-2.orbix"}},
      // The same file-name stem: written in place, with its backup.
      {"OFFICE!", "office.orbix", {"villa-rosa.orbix", "office.orbix", "office.orbix.bak"}},
      {"Garden House", "garden-house.orbix", {"villa-rosa.orbix", "garden-house.orbix"}},
  };
  for (const Case& c : cases) {
    // Without this reset, the second case would find the files of the first, and "Villa Rosa"
    // would no longer get villa-rosa.orbix.
    fs::remove_all(home.projectsFolder());
    const ProjectEntry villa = saved("Villa Rosa");
    const ProjectEntry office = saved("Office");
    ProjectFileService::save(ProjectFileService::load(*office.file), "Office",
                             office.file);  // makes a backup
    // Kept to show that renaming Office into a clash leaves the other project's file as it was.
    const std::string villaBytes = readBytes(*villa.file);

    const fs::path file = ProjectFileService::renameProject(office, c.newName, {villa, office});

    EXPECT_EQ(file, home.projectsFolder() / c.fileAfter) << c.newName;
    EXPECT_EQ(ProjectFileService::load(file)["name"], c.newName);
    // The notes still carry the old name: a rename changes the name field and carries the rest of
    // the project along.
    EXPECT_EQ(ProjectFileService::load(file)["notes"], "of Office");
    EXPECT_EQ(readBytes(*villa.file), villaBytes) << c.newName;
    EXPECT_EQ(filesInProjectsFolder(), c.filesAfter) << c.newName;
  }
}

TEST_F(ProjectManagerOperations, ARenamedProjectThatHadTakenASuffixedFileStaysThere) {
  // Takes office.orbix, which forces the next project of the same name onto a suffix.
  saved("Office");
  const ProjectEntry second = saved("Office");
  ASSERT_EQ(second.file, home.projectsFolder() / "office-2.orbix");

  // The stem of "office" is held by the first project, yet the renamed one must not move on to
  // office-3.orbix: its own office-2.orbix already counts as a file for that stem.
  EXPECT_EQ(ProjectFileService::renameProject(second, "office", {second}), *second.file);
  EXPECT_EQ(ProjectFileService::load(*second.file)["name"], "office");
  EXPECT_EQ(ProjectFileService::load(home.projectsFolder() / "office.orbix")["name"], "Office");
}

TEST_F(ProjectManagerOperations, RenameOfAMissingFileFailsAndWritesNothing) {
  const ProjectEntry ghost{"Ghost", "", "", {}, home.projectsFolder() / "ghost.orbix"};
  // The listing below throws on a missing folder, so an empty one has to be there.
  fs::create_directories(home.projectsFolder());
  EXPECT_THROW(ProjectFileService::renameProject(ghost, "Spirit", {ghost}), ProjectFileError);
  EXPECT_TRUE(filesInProjectsFolder().empty());
}

TEST_F(ProjectManagerOperations, CloneWritesACopyUnderTheNewNameWithTheSourcesOwner) {
  const ProjectEntry office = saved("Office", "Karim", "karim@example.org");
  const std::string officeBytes = readBytes(*office.file);
  struct Case {
    const char* newName;
    const char* file;
  };
  // The copies pile up on disk while the list passed in holds just the source. The third case
  // therefore gets its -2 from the file that the first case wrote.
  const Case cases[] = {{"Office copy", "office-copy.orbix"},
                        {"Office", "office-2.orbix"},  // never over the source's file
                        {"Office copy", "office-copy-2.orbix"}};
  for (const Case& c : cases) {
    const ProjectEntry copy = ProjectFileService::cloneProject(office, c.newName, {office});
    EXPECT_EQ(copy.name, c.newName);
    EXPECT_EQ(copy.ownerName, "Karim");
    EXPECT_EQ(copy.ownerEmail, "karim@example.org");
    EXPECT_EQ(copy.file, home.projectsFolder() / c.file);
    EXPECT_EQ(ProjectFileService::load(*copy.file)["name"], c.newName);
    EXPECT_EQ(ProjectFileService::load(*copy.file)["notes"], "of Office");
  }
  EXPECT_EQ(readBytes(*office.file), officeBytes);
}

TEST_F(ProjectManagerOperations, ImportNamesTheProjectByItsFileAndTakesAFreeFile) {
  // These two occupy imported-project.orbix and villa-rosa.orbix, so the imports start at suffix
  // 2. The third import gets -3 because the second has taken -2.
  saved("Imported project");
  saved("Villa Rosa");
  struct Case {
    const char* project;
    const char* name;
    const char* owner;
    const char* email;
    const char* file;
  };
  // The name is trimmed, and a blank or absent one falls back to "Imported project". Absent owner
  // fields come back as empty strings.
  const Case cases[] = {
      {R"({"name":"  Villa Rosa ","ownerName":"Maya","ownerEmail":"maya@example.org"})", "Villa Rosa", "Maya",
       "maya@example.org", "villa-rosa-2.orbix"},
      {R"({"name":"  ","ownerName":"Lea"})", "Imported project", "Lea", "", "imported-project-2.orbix"},
      {R"({})", "Imported project", "", "", "imported-project-3.orbix"},
  };
  for (const Case& c : cases) {
    const fs::path path = home.path() / "Downloads" / "house.orbix";
    writeBytes(path, std::string(R"({"schema":"orbisane-configurator-glimmet","version":1,"project":)") +
                         c.project + "}");
    const ProjectEntry entry = ProjectFileService::importProject(path, {});
    EXPECT_EQ(entry.name, c.name) << c.project;
    EXPECT_EQ(entry.ownerName, c.owner) << c.project;
    EXPECT_EQ(entry.ownerEmail, c.email) << c.project;
    EXPECT_EQ(entry.file, home.projectsFolder() / c.file) << c.project;
    // Trimming and the fallback reach the returned entry but not the stored project: the first
    // file still holds "  Villa Rosa " with its spaces.
    EXPECT_EQ(ProjectFileService::load(*entry.file), Json::parse(c.project));  // the map unchanged
  }
}

// A listed project whose file another program deleted still writes to that file at its next save (the
// open project's autosave, say). A new, renamed, cloned or imported project never takes such a file.
TEST_F(ProjectManagerOperations, AListedProjectsFileDeletedOutsideTheToolIsNeverTaken) {
  const ProjectEntry villa = saved("Villa Rosa");
  const ProjectEntry office = saved("Office");
  const ProjectEntry secondVilla{"Villa Rosa", "", "", {}, home.projectsFolder() / "villa-rosa-2.orbix"};
  // A look at the disk alone would offer villa-rosa.orbix, since neither villa file exists. Only
  // by counting the listed paths as taken does the answer become villa-rosa-3.orbix.
  const std::vector<ProjectEntry> listed{villa, office, secondVilla};
  fs::remove(*villa.file);  // villa-rosa-2.orbix was never written either
  const fs::path outside = home.path() / "Downloads" / "villa.orbix";
  writeBytes(outside, R"({"schema":"orbisane-configurator-glimmet","version":1,"project":{"name":"Villa Rosa"}})");

  const std::function<fs::path()> ways[] = {
      [&] { return ProjectFileService::freeFileFor("VILLA rosa", listed); },
      [&] { return *ProjectFileService::cloneProject(office, "Villa Rosa", listed).file; },
      [&] { return *ProjectFileService::importProject(outside, listed).file; },
      [&] { return ProjectFileService::renameProject(office, "Villa Rosa", listed); },  // last: office goes
  };
  int way = 0;
  for (const auto& takeFile : ways) {
    EXPECT_EQ(takeFile(), home.projectsFolder() / "villa-rosa-3.orbix") << "way " << way++;
    // Frees the name again so that each way faces the same state. Removing a path where nothing
    // stands returns false and does not throw.
    fs::remove(home.projectsFolder() / "villa-rosa-3.orbix");
  }
  EXPECT_FALSE(fs::exists(*villa.file));
}

TEST_F(ProjectManagerOperations, ImportOfABrokenFileWritesNothing) {
  saved("Villa Rosa");
  const std::set<std::string> before = filesInProjectsFolder();
  // Three stages of failure: text that does not parse, a foreign schema, and a valid envelope
  // whose project name is a number.
  const std::string texts[] = {
      "{ this is not json", R"({"schema":"something-else","version":1,"project":{}})",
      R"({"schema":"orbisane-configurator-glimmet","version":1,"project":{"name":7}})"};
  for (const std::string& text : texts) {
    const fs::path path = home.path() / "Downloads" / "broken.orbix";
    writeBytes(path, text);
    // The kind of exception is left open here; what counts is that the import fails and the folder
    // stays as it was.
    EXPECT_ANY_THROW(ProjectFileService::importProject(path, {})) << text;
    EXPECT_EQ(filesInProjectsFolder(), before) << text;
  }
}

TEST(ProjectManagerExport, SuggestionIsTheSanitizedNameInTheProjectsFolder) {
  TempHome home;
  // A name without usable characters falls back to a fixed stem. In "A/../b" the run of slashes
  // and dots becomes one hyphen, so the name cannot lead out of the projects folder.
  const std::pair<const char*, const char*> cases[] = {{"My House", "my-house-export.orbix"},
                                                       {"  !!! ", "orbisane-project-export.orbix"},
                                                       {"A/../b", "a-b-export.orbix"}};
  for (const auto& [name, file] : cases)
    EXPECT_EQ(ProjectFileService::exportSuggestion(name), home.projectsFolder() / file) << name;
}

TEST(ProjectManagerExport, AProjectsFileIsNeverTheDestinationOfAnotherProject) {
  const fs::path a = "/projects/a.orbix";
  const fs::path b = "/projects/b.orbix";
  // The draft has no file yet, so the search has to pass over an empty optional.
  const std::vector<ProjectEntry> projects{
      {"A", "", "", {}, a}, {"Draft", "", "", {}, std::nullopt}, {"B", "", "", {}, b}};
  struct Case {
    fs::path destination;
    // Index into projects of the one being exported. Its own file is no conflict: destination a is
    // free for index 0 but held by "A" for index 2.
    std::size_t exporting;
    std::string holder;  // "": free
  };
  // Paths are matched after resolving "." and "..", and by the whole path: a.orbix in another
  // folder is free. The test creates none of these files.
  const Case cases[] = {
      {b, 0, "B"}, {"/projects/./b.orbix", 0, "B"}, {"/projects/x/../a.orbix", 1, "A"}, {a, 0, ""},
      {a, 2, "A"}, {"/elsewhere/a.orbix", 2, ""}};
  for (const Case& c : cases) {
    const ProjectEntry* holder = ProjectFileService::projectHoldingFile(projects, c.destination, c.exporting);
    EXPECT_EQ(holder ? holder->name : "", c.holder) << c.destination;
  }
}

TEST_F(ProjectManagerOperations, ExportCopiesTheFileByteForByteOverAnOlderExport) {
  const ProjectEntry house = saved("My House");
  // The test does not create these folders itself; the export has to cope with that.
  const fs::path destination = home.path() / "USB" / "handover" / "house.orbix";
  ProjectFileService::exportProject(*house.file, destination);
  EXPECT_EQ(readBytes(destination), readBytes(*house.file));

  writeBytes(destination, "an older export");
  ProjectFileService::exportProject(*house.file, destination);
  EXPECT_EQ(readBytes(destination), readBytes(*house.file));
  // No temporary file or backup may remain beside the export.
  EXPECT_EQ(fileNamesIn(destination.parent_path()), std::set<std::string>{"house.orbix"});

  // Onto itself: nothing changes.
  const std::string bytes = readBytes(*house.file);
  ProjectFileService::exportProject(*house.file, *house.file);
  EXPECT_EQ(readBytes(*house.file), bytes);

  EXPECT_THROW(ProjectFileService::exportProject(home.path() / "missing.orbix", destination),
               fs::filesystem_error);
  // A failed export leaves the previous one whole. The saved bytes serve for comparison because
  // the last good export was a copy of the same source.
  EXPECT_EQ(readBytes(destination), bytes);
}

// What stands at the name of the export's temporary file is never written through nor deleted: a
// link planted there leaves the file it points at untouched, and a folder of that name stays.
TEST_F(ProjectManagerOperations, ExportNeverWritesThroughNorDeletesWhatStandsAtItsTemporaryName) {
  const ProjectEntry house = saved("My House");
  const fs::path destination = home.path() / "handover" / "house.orbix";
  // Asking the service for the name ensures that the obstacle stands exactly where the export will
  // want to write.
  const fs::path temporary = ProjectFileService::temporaryFileFor(destination);
  const fs::path victim = home.path() / "victim.txt";
  fs::create_directories(destination.parent_path());
  writeBytes(victim, "untouched");
  fs::create_symlink(victim, temporary);
  ProjectFileService::exportProject(*house.file, destination);
  EXPECT_EQ(readBytes(victim), "untouched");
  // Had the link itself been moved into place, the destination would now point at the victim file.
  EXPECT_FALSE(fs::is_symlink(destination));
  EXPECT_EQ(readBytes(destination), readBytes(*house.file));

  // This needs the first export to have cleared the link from that name. A folder, unlike the
  // link, makes the export fail, and the destination keeps its earlier content.
  fs::create_directory(temporary);
  EXPECT_THROW(ProjectFileService::exportProject(*house.file, destination), fs::filesystem_error);
  EXPECT_TRUE(fs::is_directory(temporary));
  EXPECT_EQ(readBytes(destination), readBytes(*house.file));
}

// A project file of an older version holds app users' passwords and PINs in clear: whatever the
// project manager writes from it (import, clone, rename) holds only their hashes.
TEST_F(ProjectManagerOperations, ImportCloneAndRenameWriteNoClearSecret) {
  // Three shapes of user: both secrets in clear, a password with an empty PIN, and one that
  // already has only a hash.
  const Json users = Json::parse(R"([
    {"id": "user-1", "username": "ola", "password": "Fjord-Sunrise-2019", "pin": "4711"},
    {"id": "user-2", "username": "kari", "password": "Hardanger#88", "pin": ""},
    {"id": "user-3", "username": "guest", "password": "", "passwordAlgo": "pbkdf2",
     "passwordHash": "0b3c", "passwordSalt": "id-m7q2x1-abcdefghijkl"}])");
  // User index, field and clear value of each secret that must be replaced by a hash.
  const std::vector<std::tuple<std::size_t, std::string, std::string>> secrets = {
      {0, "password", "Fjord-Sunrise-2019"}, {0, "pin", "4711"}, {1, "password", "Hardanger#88"}};
  const auto expectSealed = [&](const fs::path& file) {
    SCOPED_TRACE(file.string());
    const Json written = ProjectFileService::load(file)["gateway"]["users"];
    // Stops the lambda before the indexing below could run past the end of the array.
    ASSERT_EQ(written.size(), 3u);
    for (const auto& [index, key, secret] : secrets) {
      const Json& user = written[index];
      EXPECT_EQ(user[key], "") << key;
      // The test cannot know the salt beforehand, so it reads the stored one and derives the hash
      // again. For the key "pin" the fields are pinSalt and pinHash.
      EXPECT_EQ(pbkdf2HmacSha256Hex(secret, user[key + "Salt"].get<std::string>()), user[key + "Hash"])
          << key;
    }
    // An empty PIN means there is none, so no hash may appear for it.
    EXPECT_FALSE(written[1].contains("pinHash"));
    EXPECT_EQ(written[2], users[2]);  // nothing in clear: as it was
  };
  const fs::path outside = home.path() / "older.orbix";
  writeBytes(outside,
             ProjectFileService::encode(Json{{"name", "Old Villa"}, {"gateway", {{"users", users}}}}));
  const ProjectEntry imported = ProjectFileService::importProject(outside, {});
  expectSealed(*imported.file);

  // The manager's own list may hold a file written before: clone and rename read it as it is.
  const fs::path older = home.projectsFolder() / "older-villa.orbix";
  // Relies on the import above having put its file in the projects folder, which therefore exists.
  // Copying the bytes directly goes round save, so the clear values stay in the listed file.
  fs::copy_file(outside, older);
  ProjectEntry entry;
  entry.name = "Old Villa";
  entry.file = older;
  // Clone comes before rename, since the rename moves the project to a new file and the old one
  // goes.
  expectSealed(*ProjectFileService::cloneProject(entry, "Old Villa copy", {entry}).file);
  expectSealed(ProjectFileService::renameProject(entry, "Renamed Villa", {entry}));
}

}  // namespace project_manager_operations_test
