/*
 * Checks exporting the open project to a chosen file and opening a project that comes from the
 * gateway. The fixture saves two projects in a temporary home, opens "Villa Nord" and keeps its
 * file's bytes for comparison. A test sets `destination`, calls the function under test with
 * `state`, then reads back the recorded chooser requests, the messages and the files on disk. The
 * recurring check is that files of listed projects keep their content. Messages are recorded from
 * construction on, so a test that compares them clears the record first.
 */
#include <gtest/gtest.h>

#include <QTimer>

#include "document/EditorProjectExport.h"
#include "document/EditorShellPageState.h"
#include "services/ProjectFileService.h"
#include "support/FileBytes.h"
#include "support/TempHome.h"

namespace editor_project_export_test {

using namespace orbisane;
using orbisane::document::EditorShellPageState;
using orbisane::testing::readBytes;
namespace fs = std::filesystem;

namespace {

struct Message {
  std::string text;
  int milliseconds;
  bool operator==(const Message&) const = default;
  // Found by GoogleTest through argument-dependent lookup, so a failed comparison prints the text
  // and duration instead of raw bytes.
  friend std::ostream& operator<<(std::ostream& out, const Message& m) {
    return out << '"' << m.text << "\" for " << m.milliseconds << " ms";
  }
};

Json projectMap(const std::string& name) {
  return Json{{"name", name},
              {"ownerName", "Ada"},
              {"panels", Json::array({Json{{"id", "panel-1"}, {"name", "Hall"}}})},
              {"pages", Json::array({Json{{"id", "page-1"}, {"panelId", "panel-1"}}})}};
}

// An open project "Villa Nord" with its file in a temporary projects folder, and an export chooser
// that answers with `destination`.
class ExportTest : public ::testing::Test {
 protected:
  // The order matters: both projects are on disk before loadSavedProjects, since the loop below
  // finds "Villa Nord" only in the list that call fills. "Office" stays listed but unopened, as
  // the other project whose file must not be taken.
  explicit ExportTest(bool autosave = false) : state(autosave) {
    state.onMessage = [this](const std::string& text, int ms) { messages.push_back({text, ms}); };
    ProjectFileService::save(projectMap("Office"), "Office");
    ProjectFileService::save(projectMap("Villa Nord"), "Villa Nord");
    state.loadSavedProjects();
    for (const ProjectEntry& entry : state.savedProjects)
      if (entry.name == "Villa Nord") state.handleProjectOpened(entry);
    // Taken after opening, so the baseline is the file as the open project has it; any later
    // difference comes from the test's own steps.
    ownFile = state.project->file();
    ownBytes = readBytes(ownFile);
  }

  ExportPathChooser chooser() {
    // Captures the fixture, not a value: `destination` is read when the chooser is called, so a
    // test may set it at any point before the export. While it is empty, the chooser answers as a
    // cancelled dialog would.
    return [this](const ExportSaveRequest& request) {
      requests.push_back(request);
      return destination;
    };
  }

  // The project map of an exported file.
  static Json exported(const fs::path& file) { return ProjectFileService::parse(readBytes(file)); }

  // An unsaved change: the gateway address as the gateway form reports it.
  void editGatewayAddress(const std::string& address) {
    // Starts from a copy of the live settings so that only localIp differs. The result is
    // dereferenced unchecked, so a project must be open.
    GatewaySeed gateway = *state.liveGatewaySettings();
    gateway = gateway.with(&GatewaySeed::localIp, address);
    state.gatewayFormEdited(gateway);
  }

  // Declared before `state`, so the temporary home exists before the editor state is built and is
  // removed only after the state is destroyed.
  orbisane::testing::TempHome home;
  EditorShellPageState state;
  std::vector<Message> messages;
  std::vector<ExportSaveRequest> requests;
  std::optional<fs::path> destination;
  fs::path ownFile;
  std::string ownBytes;
};

class ExportWithAutosave : public ExportTest {
 protected:
  // TEST_F builds its fixture without arguments, so turning autosave on takes a class of its own.
  ExportWithAutosave() : ExportTest(true) {}
};

}  // namespace

TEST_F(ExportTest, WritesTheUnsavedChangesAndLeavesTheProjectsOwnFileAndStateAlone) {
  editGatewayAddress("10.1.2.3");
  // Without an unsaved edit, the later checks could not tell an export of the editing state from a
  // plain copy of the saved file.
  ASSERT_TRUE(state.isDirty);
  destination = home.path() / "handover.orbix";
  messages.clear();

  document::exportProjectFile(state, chooser());

  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].fileName, "villa-nord.orbix");
  // The suggested folder is the parent of the projects folder, so accepting the suggestion does
  // not land among the projects' own files.
  EXPECT_EQ(requests[0].folder, home.projectsFolder().parent_path());
  const Json written = exported(*destination);
  EXPECT_EQ(written["name"], "Villa Nord");
  EXPECT_EQ(written["gateway"]["localIp"], "10.1.2.3");
  EXPECT_EQ(written["panels"][0]["name"], "Hall");
  EXPECT_EQ(readBytes(ownFile), ownBytes);  // the project's own file is as it was
  EXPECT_TRUE(state.isDirty);
  EXPECT_EQ(state.project->file(), ownFile);
  EXPECT_EQ(messages, std::vector<Message>({{"Exported to " + destination->string(), 4000}}));
}

// The message names a destination in other letters in UTF-8, whatever the system's code page.
TEST_F(ExportTest, TheMessageNamesADestinationInOtherLetters) {
  // The u8 literals make fs::path read the names as UTF-8 on any system; plain literals would be
  // read in the native narrow encoding.
  destination = home.path() / fs::path(u8"J\u00fcrgen \u0416 \u6771") / fs::path(u8"\u00dcbergabe.orbix");
  fs::create_directories(destination->parent_path());
  messages.clear();
  document::exportProjectFile(state, chooser());
  EXPECT_EQ(exported(*destination)["name"], "Villa Nord");
  EXPECT_EQ(messages, std::vector<Message>({{"Exported to " + home.path().string() +
                                                 "/J\u00fcrgen \u0416 \u6771/\u00dcbergabe.orbix",
                                             4000}}));
}

TEST_F(ExportWithAutosave, APendingAutosaveStaysPending) {
  // Set before the edit, because the edit starts the timer with the delay in force at that moment.
  state.autosaveDelayMs = 60 * 60 * 1000;  // pending for the whole test
  editGatewayAddress("10.1.2.3");
  ASSERT_TRUE(state.autosaveTimer && state.autosaveTimer->isActive());
  destination = home.path() / "handover.orbix";
  document::exportProjectFile(state, chooser());
  EXPECT_TRUE(fs::exists(*destination));
  // An export that saved the project on the way would have dropped this timer, cleared the dirty
  // flag and changed the file's bytes; the checks here look at each of these.
  EXPECT_TRUE(state.autosaveTimer && state.autosaveTimer->isActive());
  EXPECT_TRUE(state.isDirty);
  EXPECT_EQ(readBytes(ownFile), ownBytes);
}

TEST_F(ExportTest, TheSuggestedFileIsTheProjectsOwnAndIsRefused) {
  editGatewayAddress("10.1.2.3");
  messages.clear();
  destination = home.projectsFolder() / ProjectExportService::fileNameFor("Villa Nord");
  // Proves the premise: the exported name "villa-nord.orbix" placed in the projects folder is
  // exactly the open project's file. If the naming rule changed, the test would stop here instead
  // of checking an unrelated path.
  ASSERT_EQ(*destination, ownFile);
  document::exportProjectFile(state, chooser());
  EXPECT_EQ(messages,
            std::vector<Message>({{"Could not export the project: " + ownFile.string() +
                                       " is the file of the project \"Villa Nord\". Choose another file.",
                                   6000}}));
  EXPECT_EQ(readBytes(ownFile), ownBytes);
  EXPECT_TRUE(state.isDirty);
}

TEST_F(ExportTest, AnotherProjectsFileIsRefused) {
  destination = ProjectFileService::fileFor("Office");
  const std::string officeBytes = readBytes(*destination);
  messages.clear();
  document::exportProjectFile(state, chooser());
  // An assertion that ends the test, since messages[0] is read next and an empty vector has no
  // such element.
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, "Could not export the project: " + destination->string() +
                                  " is the file of the project \"Office\". Choose another file.");
  EXPECT_EQ(readBytes(*destination), officeBytes);
}

TEST_F(ExportTest, CancellingSaysNothingAndWithoutAProjectNothingIsAsked) {
  messages.clear();
  // `destination` is still empty, so the chooser is asked once and cancels; the single request
  // shows that the silence comes from the cancel, not from skipping the question.
  document::exportProjectFile(state, chooser());
  EXPECT_EQ(requests.size(), 1u);
  EXPECT_TRUE(messages.empty());

  state.handleCloseProject();
  destination = home.path() / "never.orbix";
  document::exportProjectFile(state, chooser());
  // Still the one request from before: with no project open the chooser is not called, even though
  // it now has a destination to give. The messages were not cleared after closing either, so
  // closing has to be silent too.
  EXPECT_EQ(requests.size(), 1u);
  EXPECT_FALSE(fs::exists(*destination));
  EXPECT_TRUE(messages.empty());
}

TEST_F(ExportTest, AProjectFromTheGatewayNeverTakesAnExistingProjectsFile) {
  struct Case {
    Json block;
    std::string name;
    std::string fileName;
  };
  // The cases build on each other, so their order matters. The first takes "Villa Nord (from
  // gateway)"; the second, equal to "Villa Nord" once its outer spaces are ignored, therefore gets
  // the suffix 2. The fourth has no name and takes "Project from gateway"; the fifth has only
  // blanks, falls back to the same name, finds it taken and gets "(from gateway)" appended.
  const std::vector<Case> cases = {
      {projectMap("Villa Nord"), "Villa Nord (from gateway)", "villa-nord-from-gateway.orbix"},
      {projectMap("  Villa Nord "), "Villa Nord (from gateway) 2", "villa-nord-from-gateway-2.orbix"},
      {projectMap("Garden"), "Garden", "garden.orbix"},
      {Json{{"panels", Json::array()}}, "Project from gateway", "project-from-gateway.orbix"},
      {Json{{"name", "   "}}, "Project from gateway (from gateway)",
       "project-from-gateway-from-gateway.orbix"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::size_t listed = state.savedProjects.size();
    messages.clear();
    document::openProjectFromGateway(state, c.block);

    const fs::path file = home.projectsFolder() / c.fileName;
    ASSERT_EQ(state.savedProjects.size(), listed + 1);
    // A new entry goes to the end of the list, so back() is the project just opened.
    const ProjectEntry& entry = state.savedProjects.back();
    EXPECT_EQ(entry.name, c.name);
    EXPECT_EQ(entry.file, file);
    EXPECT_EQ(entry.ownerName, c.block.value("ownerName", ""));
    EXPECT_EQ(state.project->name(), c.name);
    EXPECT_EQ(state.project->file(), file);
    // The file holds the name finally given, not the one in the downloaded block, so list, header
    // and file agree.
    EXPECT_EQ(ProjectFileService::load(file)["name"], c.name);
    EXPECT_EQ(messages, std::vector<Message>({{"Opened \"" + c.name + "\" from the gateway.", 3000}}));
  }
  EXPECT_EQ(readBytes(ownFile), ownBytes);
}

// The open project's file was deleted by another program while an edit waits for its autosave. A project
// from the gateway under the same name gets a file of its own, and each file keeps its own project.
TEST_F(ExportWithAutosave, AProjectFromTheGatewayNeverTakesTheFileOfAListedProjectDeletedOutside) {
  editGatewayAddress("10.1.2.3");
  // Removed after the edit, so the change exists only in the editor when the gateway's project
  // arrives.
  fs::remove(ownFile);
  Json download = projectMap("Villa Nord");
  download["ownerName"] = "Gateway";
  document::openProjectFromGateway(state, download);

  const fs::path file = state.project->file();
  // The path villa-nord.orbix is free on disk but still belongs to a listed project, so the
  // download moves on to the numbered name.
  EXPECT_EQ(file, home.projectsFolder() / "villa-nord-2.orbix");
  EXPECT_EQ(ProjectFileService::load(file)["ownerName"], "Gateway");
  // Loading works only because the waiting edit was written to the old path again when the other
  // project was opened. The owner tells the two apart: "Ada" here, "Gateway" in the new file.
  const Json before = ProjectFileService::load(ownFile);
  EXPECT_EQ(before["ownerName"], "Ada");
  EXPECT_EQ(before["gateway"]["localIp"], "10.1.2.3");
}

TEST_F(ExportTest, AProjectFromTheGatewayThatCannotBeOpenedLeavesNoFileBehind) {
  // The download only checks the file's frame; lists that are not what a project holds show up on opening.
  const std::vector<Json> blocks = {
      Json{{"name", "Villa Nord"}, {"panels", Json::array({1})}},
      Json{{"name", "Garden"}, {"pages", "none"}},
  };
  for (const Json& block : blocks) {
    SCOPED_TRACE(block.dump());
    const std::vector<ProjectEntry> listed = state.savedProjects;
    // Counts the folder's entries, so a leftover under any name is noticed, a temporary file
    // included.
    const std::size_t files = std::distance(fs::directory_iterator(home.projectsFolder()), {});
    messages.clear();
    // The exception reaches the caller and no message is shown, so reporting the failure is left
    // to whoever calls openProjectFromGateway.
    EXPECT_ANY_THROW(document::openProjectFromGateway(state, block));
    EXPECT_EQ(state.savedProjects.size(), listed.size());
    EXPECT_EQ(std::distance(fs::directory_iterator(home.projectsFolder()), {}), files);
    EXPECT_EQ(state.project->file(), ownFile);
    EXPECT_TRUE(messages.empty());
  }
  // Opened again once the gateway sends a sound project, it takes the name the failed attempt would have.
  document::openProjectFromGateway(state, projectMap("Villa Nord"));
  EXPECT_EQ(state.project->name(), "Villa Nord (from gateway)");
  EXPECT_EQ(readBytes(ownFile), ownBytes);
}

}  // namespace editor_project_export_test
