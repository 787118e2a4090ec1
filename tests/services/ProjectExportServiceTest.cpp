/*
 * Checks the export of a project's text to a file the user picks: the suggested name and folder,
 * the write itself, and the refusal to write over a project's own file. A test hands saveText a
 * chooser function in place of a save dialog; the chooser is given the request and answers with a
 * destination or with nothing. The destination is then held against the listed projects and the
 * projects folder, and a refusal reaches the test as an exception whose message is compared. File
 * contents are compared byte by byte before and after, so that a refused or failed export is seen
 * to change nothing.
 */
#include <gtest/gtest.h>

#include "services/PlatformFiles.h"
#include "services/ProjectExportService.h"
#include "services/ProjectFileService.h"
#include "support/FileBytes.h"
#include "support/TempHome.h"

namespace project_export_service_test {

using namespace orbisane;
namespace fs = std::filesystem;
using orbisane::testing::readBytes;
using orbisane::testing::TempHome;
using orbisane::testing::writeBytes;

namespace {

// A chooser that records the request it was given and answers with a fixed destination.
struct Chooser {
  // Empty stands for a cancelled dialog.
  std::optional<fs::path> answer;
  std::vector<ExportSaveRequest> requests;
  // The function holds a pointer to this Chooser, so the Chooser must outlive it. It reads answer
  // when it is called, so a test may set answer after taking the function.
  ExportPathChooser function() {
    return [this](const ExportSaveRequest& request) {
      requests.push_back(request);
      return answer;
    };
  }
};

// The letters outside ASCII show whether the export passes the UTF-8 bytes through unchanged.
const std::string kText =
    "{\n  \"schema\": \"orbisane-configurator-glimmet\",\n  \"name\": \"Küche – Süd\"\n}";

class ProjectExport : public ::testing::Test {
 protected:
  TempHome home;
  Chooser chooser;

  // Gives "" when nothing was thrown, which is also the result of a cancelled choice. Tests that
  // expect "" therefore read the written file as well.
  std::string failureOf(const std::vector<ProjectEntry>& projects) {
    try {
      ProjectExportService::saveText(kText, "Villa", chooser.function(), projects);
    } catch (const std::exception& error) {
      return error.what();
    }
    return "";
  }
};

// Saves a real file into the projects folder and keeps the path that save chose, so the entry and
// the disk agree.
ProjectEntry savedProject(const std::string& name) {
  ProjectEntry entry;
  entry.name = name;
  entry.file = ProjectFileService::save(Json{{"name", name}}, name);
  return entry;
}

}  // namespace

TEST(ProjectExportNames, FileNameForAProject) {
  struct Case {
    const char* name;
    const char* fileName;
  };
  // Letters are lowered, a run of other characters becomes one hyphen, and hyphens at the ends are
  // dropped. In "../../etc/passwd" the leading dots and slashes vanish and the last slash becomes
  // the hyphen of "etc-passwd", so a name cannot lead out of the folder. A name with nothing left
  // takes the fallback stem.
  const Case cases[] = {
      {"Villa Nord", "villa-nord.orbix"},       {"  Villa   Nord  ", "villa-nord.orbix"},
      {"Office_2-West", "office_2-west.orbix"}, {"Küche/Süd", "k-che-s-d.orbix"},
      {"../../etc/passwd", "etc-passwd.orbix"}, {"", "orbisane-project.orbix"},
      {" !!! ", "orbisane-project.orbix"},
  };
  for (const Case& c : cases) EXPECT_EQ(ProjectExportService::fileNameFor(c.name), c.fileName) << c.name;
}

TEST_F(ProjectExport, AsksWithTheTitleTheDocumentsFolderAndTheSuggestedName) {
  chooser.answer = home.path() / "out" / "villa.orbix";
  fs::create_directories(home.path() / "out");
  const std::optional<fs::path> written =
      ProjectExportService::saveText(kText, "Villa Nord", chooser.function(), {});
  ASSERT_EQ(chooser.requests.size(), 1u);
  EXPECT_EQ(chooser.requests[0].title, "Export project");
  EXPECT_EQ(chooser.requests[0].folder, home.projectsFolder().parent_path());
  EXPECT_EQ(chooser.requests[0].fileName, "villa-nord.orbix");
  EXPECT_EQ(written, chooser.answer);
  EXPECT_EQ(readBytes(*chooser.answer), kText);  // the UTF-8 bytes, unchanged
}

TEST_F(ProjectExport, ACancelledChoiceWritesNothing) {
  // The chooser's answer is left unset here, which is how a cancelled dialog looks to the export.
  EXPECT_EQ(ProjectExportService::saveText(kText, "Villa", chooser.function(), {}), std::nullopt);
  EXPECT_FALSE(fs::exists(home.projectsFolder() / "villa.orbix"));
}

TEST_F(ProjectExport, ReplacesAnotherFileWholeAndLeavesNoTemporaryFile) {
  const fs::path target = home.path() / "handover" / "villa.orbix";
  // Much longer than kText, so a write over the old bytes without cutting the file would leave x's
  // at its end.
  writeBytes(target, std::string(10000, 'x'));
  chooser.answer = target;
  ProjectExportService::saveText(kText, "Villa", chooser.function(), {});
  EXPECT_EQ(readBytes(target), kText);
  // The folder's one entry is the target itself; a temporary file left behind would make it two.
  EXPECT_EQ(std::distance(fs::directory_iterator(target.parent_path()), fs::directory_iterator()), 1);
}

TEST_F(ProjectExport, AFailedWriteLeavesTheOldFileAsItWas) {
  const fs::path target = home.path() / "handover" / "villa.orbix";
  writeBytes(target, "old");
  // The temporary file cannot be made: a folder holds its name.
  fs::create_directories(fs::path(target.string() + ".tmp"));
  chooser.answer = target;
  const std::string failure = failureOf({});
  // The rest of the message is the reason of the failure and may differ by system, so the fixed
  // start is what is compared.
  EXPECT_EQ(failure.rfind("Could not write \"" + target.string() + "\": ", 0), 0u) << failure;
  EXPECT_EQ(readBytes(target), "old");
}

TEST_F(ProjectExport, NeverOverwritesAProjectFile) {
  const ProjectEntry villa = savedProject("Villa");
  const ProjectEntry office = savedProject("Office");
  // A project file of the projects folder that the list does not know (written by another run).
  const fs::path stranger = ProjectFileService::save(Json{{"name", "Stranger"}}, "Stranger");
  // A project outside the projects folder (opened from the command line).
  ProjectEntry outside;
  outside.name = "Outside";
  outside.file = home.path() / "elsewhere" / "outside.orbix";
  writeBytes(*outside.file, "outside");
  // The link's own path is no project's path, so the refusal has to see the file behind it. The
  // message still names the link, as the user picked it.
  fs::create_symlink(*office.file, home.path() / "link.orbix");
  const std::vector<ProjectEntry> projects = {villa, office, outside};

  struct Case {
    fs::path destination;
    std::string message;
  };
  const std::vector<Case> cases = {
      {*villa.file, villa.file->string() + " is the file of the project \"Villa\". Choose another file."},
      {*office.file, office.file->string() + " is the file of the project \"Office\". Choose another file."},
      {home.path() / "link.orbix", (home.path() / "link.orbix").string() +
                                       " is the file of the project \"Office\". Choose another file."},
      {home.projectsFolder() / "." / "villa.orbix",
       (home.projectsFolder() / "." / "villa.orbix").string() +
           " is the file of the project \"Villa\". Choose another file."},
      {stranger, stranger.string() + " is the file of another project. Choose another file."},
      {*outside.file,
       outside.file->string() + " is the file of the project \"Outside\". Choose another file."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.destination.string());
    // The canonical path leads through the link and the "." to the file that would have been
    // harmed.
    const std::string before = readBytes(fs::canonical(c.destination));
    chooser.answer = c.destination;
    EXPECT_EQ(failureOf(projects), c.message);
    EXPECT_EQ(readBytes(fs::canonical(c.destination)), before);
  }
  // A new file in the projects folder is no project's yet.
  chooser.answer = home.projectsFolder() / "villa-copy.orbix";
  // Lying in the projects folder is not enough for a refusal: no file of this name exists there
  // yet.
  EXPECT_EQ(failureOf(projects), "");
  EXPECT_EQ(readBytes(*chooser.answer), kText);
}

// The suggestion is one the export takes, so that accepting it writes the file: the project's own
// file, a project file of the projects folder and a project opened from the documents folder are
// all stepped around.
TEST_F(ProjectExport, TheSuggestedDestinationIsOneTheExportAccepts) {
  const fs::path documents = home.projectsFolder().parent_path();
  // Builds the entry alone; the loop below writes the file.
  const auto openedFrom = [](const std::string& name, const fs::path& file) {
    ProjectEntry entry;
    entry.name = name;
    entry.file = file;
    return entry;
  };
  const ProjectEntry own = savedProject("Villa Nord");
  const ProjectEntry stranger = savedProject("Villa Nord Stranger");
  const ProjectEntry fromDocuments = openedFrom("Villa Nord", documents / "villa-nord.orbix");
  const ProjectEntry exportOpened = openedFrom("Villa Nord export", documents / "villa-nord-export.orbix");
  struct Case {
    std::vector<ProjectEntry> projects;
    std::string fileName;
  };
  // The project's own file lies in the projects folder and does not take the name in the documents
  // folder. Once an opened project holds villa-nord.orbix there, "-export" is added, and when that
  // is taken too, a number starting at 2.
  const std::vector<Case> cases = {
      {{}, "villa-nord.orbix"},
      {{own, stranger}, "villa-nord.orbix"},
      {{own, fromDocuments}, "villa-nord-export.orbix"},
      {{own, fromDocuments, exportOpened}, "villa-nord-export-2.orbix"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fileName);
    // Written anew for each case, because an earlier pass exported kText to
    // documents/villa-nord.orbix, which is a project's file in the later cases. Holding its
    // project's name, each file can be checked for change at the end of the pass.
    for (const ProjectEntry& project : c.projects) writeBytes(*project.file, project.name);
    const ExportSaveRequest request = ProjectExportService::requestFor("Villa Nord", c.projects);
    EXPECT_EQ(request.folder, documents);
    // The second case gets villa-nord.orbix although the first pass left such a file there: an
    // existing file that is no project's does not move the suggestion.
    EXPECT_EQ(request.fileName, c.fileName);
    EXPECT_FALSE(platform::samePath(request.folder, home.projectsFolder()));
    EXPECT_EQ(ProjectExportService::refusalOf(request.folder / request.fileName, c.projects), std::nullopt);

    // Enter in the save dialog: the suggestion is written, and no project's file is touched.
    chooser.requests.clear();
    chooser.answer.reset();
    const ExportPathChooser acceptSuggestion = [this](const ExportSaveRequest& offered) {
      chooser.requests.push_back(offered);
      return std::optional<fs::path>(offered.folder / offered.fileName);
    };
    const std::optional<fs::path> written =
        ProjectExportService::saveText(kText, "Villa Nord", acceptSuggestion, c.projects);
    // Must hold before written is dereferenced below.
    ASSERT_TRUE(written);
    EXPECT_EQ(*written, documents / c.fileName);
    EXPECT_EQ(readBytes(*written), kText);
    for (const ProjectEntry& project : c.projects) EXPECT_EQ(readBytes(*project.file), project.name);
  }
}

// A destination in other letters is written, and a refusal names it in UTF-8, whatever the system's
// code page.
TEST_F(ProjectExport, DestinationNamedInOtherLetters) {
  // Built from a u8 literal, so the path is converted from UTF-8 and not from the system's narrow
  // encoding.
  const fs::path folder = home.path() / fs::path(u8"J\u00fcrgen \u0416 \u6771");
  fs::create_directories(folder);
  chooser.answer = folder / fs::path(u8"\u00dcbergabe \u8868.orbix");
  ASSERT_EQ(failureOf({}), "");
  EXPECT_EQ(readBytes(*chooser.answer), kText);

  ProjectEntry other;
  other.name = "Villa";
  // The file just exported now counts as a project's, so the same destination that was taken above
  // is refused.
  other.file = chooser.answer;
  EXPECT_EQ(failureOf({other}), home.path().string() +
                                    "/J\u00fcrgen \u0416 \u6771/\u00dcbergabe \u8868.orbix" +
                                    " is the file of the project \"Villa\". Choose another file.");
}

// A file the user picks in the projects folder that is a project's is still refused.
TEST_F(ProjectExport, APickedProjectFileIsStillRefused) {
  const ProjectEntry own = savedProject("Villa Nord");
  // Asks for the refusal directly: no chooser runs and nothing is written.
  EXPECT_EQ(ProjectExportService::refusalOf(*own.file, {own}),
            own.file->string() + " is the file of the project \"Villa Nord\". Choose another file.");
}

}  // namespace project_export_service_test
