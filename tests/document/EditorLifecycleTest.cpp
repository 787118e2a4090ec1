/*
 * Checks the life of a project in the editor: listing the saved ones, opening, creating and
 * closing, and picking a startup file from the command line. The tests write project files
 * directly, drive the state through one of these steps, and then compare the state with the files
 * on disk. The order they guard is that an edit waiting for its autosave reaches its own project's
 * file before another file is read or created. A document that cannot be read must leave the open
 * project as it was.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QTest>
#include <QTimer>

#include <fstream>
#include <functional>

#include "app/AppEntry.h"
#include "document/EditorShellPageState.h"
#include "services/ProjectFileService.h"
#include "support/FileBytes.h"
#include "support/SettleEvents.h"
#include "support/TempHome.h"

namespace editor_lifecycle_test {

using namespace orbisane;
using orbisane::document::EditorShellPageState;
namespace fs = std::filesystem;

namespace {

std::string bytesOf(const fs::path& file) { return orbisane::testing::readBytes(file); }

// Builds a small document with one panel, two pages and one object. The pages stand out of order,
// index 1 before index 0, so a test can tell the lowest index from the first in the list. The
// object has no label, so a label found later comes from an edit.
Json projectMap(const std::string& name, const std::string& owner = "") {
  return Json{{"name", name},
              {"ownerName", owner},
              {"panels", Json::array({Json{{"id", "panel-1"}, {"name", "Hall"}}})},
              {"pages", Json::array({Json{{"id", "page-b"}, {"panelId", "panel-1"}, {"index", 1}},
                                     Json{{"id", "page-a"}, {"panelId", "panel-1"}, {"index", 0}}})},
              {"objects", Json::array({Json{{"id", "o1"}, {"pageId", "page-a"}, {"type", "switch"}}})}};
}

ProjectWizardResult wizard(const std::string& name) {
  // with() returns a changed copy and leaves its source alone, so each result has to be assigned
  // back.
  ProjectWizardResult r;
  r = r.with(&ProjectWizardResult::projectName, name);
  r = r.with(&ProjectWizardResult::ownerName, "Maya");
  r = r.with(&ProjectWizardResult::ownerEmail, "maya@example.org");
  r = r.with(&ProjectWizardResult::ownerCity, "Dubai");
  return r;
}

// Each test has its own home and state. Messages and requests for the project manager are recorded
// rather than shown, so a test can also require that there were none.
class Lifecycle : public ::testing::Test {
 protected:
  void SetUp() override {
    state.autosaveDelayMs = 100;
    state.onMessage = [this](const std::string& text, int ms) { messages.emplace_back(text, ms); };
    state.onOpenProjectManager = [this] { ++projectManagerShown; };
  }
  // Writes through the file service, not the state, so a file can be laid down without opening a
  // project or marking anything as changed.
  fs::path saved(const std::string& name, const Json& map) { return ProjectFileService::save(map, name); }

  orbisane::testing::TempHome home;
  EditorShellPageState state{true};
  std::vector<std::pair<std::string, int>> messages;
  int projectManagerShown = 0;
};

}  // namespace

TEST_F(Lifecycle, SavedProjectsAreListedAndUnreadableOnesLeftOut) {
  // The blanks around the name are in the file; the list shows it trimmed.
  saved("Villa", projectMap("  Villa  ", "Maya"));
  // A project without a name is listed under its file's name, which the service made in lower case
  // from "Nameless".
  saved("Nameless", Json{{"notes", "x"}});
  // This text does not parse as JSON, so the file is left out and two entries remain.
  std::ofstream(home.projectsFolder() / "broken.orbix") << "{not json";
  state.loadSavedProjects();
  ASSERT_EQ(state.savedProjects.size(), 2u);
  std::vector<std::string> names;
  for (const auto& entry : state.savedProjects) names.push_back(entry.name);
  // The order of the list is not under test. Capitals sort before small letters here, which puts
  // "Villa" ahead of "nameless.orbix".
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"Villa", "nameless.orbix"}));
}

TEST_F(Lifecycle, AProjectFileDatedFarAheadIsStillListed) {
  // A file dated beyond 2262, where the standard library's file clock ends: a clock set wrong or an
  // archive with broken dates gives such files.
  const fs::path file = saved("Villa", projectMap("Villa"));
  QFile handle(QString::fromStdString(file.string()));
  // Qt can set a file's time only while the file is open.
  ASSERT_TRUE(handle.open(QIODevice::ReadWrite));
  ASSERT_TRUE(handle.setFileTime(QDateTime(QDate(2300, 6, 1), QTime(12, 0), Qt::UTC),
                                 QFileDevice::FileModificationTime));
  handle.close();
  state.loadSavedProjects();
  ASSERT_EQ(state.savedProjects.size(), 1u);
  EXPECT_EQ(state.savedProjects[0].name, "Villa");
  // The bound is 2200, not the date set: a time held at the far end of the clock's range passes,
  // while one that wrapped round into the past fails.
  EXPECT_GT(state.savedProjects[0].modified, std::chrono::system_clock::from_time_t(7'258'118'400));  // 2200
}

TEST_F(Lifecycle, OpeningReadsEverythingAndSelectsTheFirstPanelAndPage) {
  const fs::path file = saved("Villa", projectMap("Villa"));
  // A selection left from before, which opening must clear because its id belongs to no object of
  // the new project.
  state.selection.primary = "old";
  state.handleProjectOpened({"Villa", "", "", {}, file});
  ASSERT_TRUE(state.project);
  EXPECT_EQ(state.project->name(), "Villa");
  EXPECT_EQ(state.project->file(), file);
  EXPECT_EQ(state.activePanelId, "panel-1");
  EXPECT_EQ(state.activePageId, "page-a");  // lowest index, not list order
  EXPECT_EQ(state.selection.primary, std::nullopt);
  EXPECT_EQ(state.objects.size(), 1u);
  EXPECT_FALSE(fs::exists(ProjectFileService::backupFileFor(file)));  // nothing is saved

  try {
    // An entry without a path cannot be opened. FAIL() covers the case where nothing is thrown,
    // and the check after the block shows that Villa is still the open project.
    state.handleProjectOpened({"Ghost", "", "", {}, std::nullopt});
    FAIL();
  } catch (const std::exception& error) {
    EXPECT_STREQ(error.what(), "\"Ghost\" has no saved file.");
  }
  EXPECT_EQ(state.project->name(), "Villa");
}

TEST_F(Lifecycle, ABrokenDocumentLeavesTheOpenProjectUntouched) {
  state.handleProjectOpened({"Villa", "", "", {}, saved("Villa", projectMap("Villa"))});
  // The file is valid JSON, but its panels are an object and not a list, so the failure comes
  // while the document is turned into state. Opening must finish that reading before it replaces
  // anything, or half of Villa would be gone.
  const fs::path broken = saved("Broken", Json{{"name", "Broken"}, {"panels", Json{{"not", "a list"}}}});
  EXPECT_THROW(state.handleProjectOpened({"Broken", "", "", {}, broken}), std::exception);
  EXPECT_EQ(state.project->name(), "Villa");
  EXPECT_EQ(state.panels.size(), 1u);
}

TEST_F(Lifecycle, APendingAutosaveWritesTheOldProjectBeforeAnotherOpens) {
  const fs::path first = saved("First", projectMap("First"));
  const fs::path second = saved("Second", projectMap("Second"));
  state.handleProjectOpened({"First", "", "", {}, first});
  state.objects.clear();  // an edit of the first project, waiting for its autosave
  // Changing the list directly schedules nothing, so the autosave is asked for by hand.
  state.scheduleAutosave();
  const std::string secondBefore = bytesOf(second);

  state.handleProjectOpened({"Second", "", "", {}, second});
  EXPECT_TRUE(ProjectFileService::load(first)["objects"].empty());  // the first project kept its edit
  EXPECT_FALSE(state.autosaveTimer);                                // nothing is left pending
  // Lets events still queued run before the second file is compared, so a late write would show.
  orbisane::testing::settleEvents();
  EXPECT_EQ(bytesOf(second), secondBefore);  // and it never landed in the second file
  EXPECT_FALSE(state.isDirty);
  EXPECT_TRUE(state.undoStack.empty());
}

// An edit waiting for its autosave is written before any project file is read: whatever comes next,
// the edit is in its own project's file, and a project opened again opens with it (and so is not
// written back without it by the next save).
TEST_F(Lifecycle, AnEditWaitingForItsAutosaveIsInItsFileWhateverComesNext) {
  struct Case {
    const char* what;
    std::function<void(EditorShellPageState&, const fs::path& edited, const fs::path& other)> next;
    // Tells which of the two checks at the end of the loop applies: the edited project is still
    // open after the step, or it has been left.
    bool editedStaysOpen;
  };
  const std::vector<Case> cases = {
      {"opened again",
       [](auto& s, const auto& edited, const auto&) {
         s.handleProjectOpened({"First", "", "", {}, edited});
       },
       true},
      {"opened again from the command line",
       [](auto& s, const auto& edited, const auto&) { s.openStartupFile(edited); }, true},
      {"another opened",
       [](auto& s, const auto&, const auto& other) {
         s.handleProjectOpened({"Second", "", "", {}, other});
       },
       false},
      {"a broken file not opened",
       [](auto& s, const auto&, const auto&) {
         // The document fails because its panels are a number. The project that was open stays
         // open, with its edit.
         const fs::path broken = ProjectFileService::save(Json{{"name", "Broken"}, {"panels", 3}}, "Broken");
         EXPECT_THROW(s.handleProjectOpened({"Broken", "", "", {}, broken}), std::exception);
       },
       true},
      {"a project created",
       [](auto& s, const auto&, const auto&) {
         ProjectEntry entry{"Third", "", "", {}, std::nullopt};
         s.handleProjectCreated(wizard("Third"), entry);
       },
       false},
      {"closed", [](auto& s, const auto&, const auto&) { s.handleCloseProject(); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A home and a state for each case, so the files First and Second of one case do not reach the
    // next. The state is declared later and is therefore destroyed first.
    orbisane::testing::TempHome caseHome;
    EditorShellPageState s{true};
    // One hour in milliseconds. The timer does not fire during the test, so a write that is found
    // was made by the step itself.
    s.autosaveDelayMs = 3'600'000;  // still pending when the next step comes
    const fs::path edited = saved("First", projectMap("First"));
    const fs::path other = saved("Second", projectMap("Second"));
    s.handleProjectOpened({"First", "", "", {}, edited});
    s.updateObject("o1", {{"label", std::string("edited")}});
    // Without a pending autosave the case would prove nothing, so it stops here.
    ASSERT_TRUE(s.autosaveTimer);

    c.next(s, edited, other);
    // The other project never gets the edit. Its object has no label, so value() returns the empty
    // default.
    EXPECT_EQ(ProjectFileService::load(other)["objects"][0].value("label", ""), "");
    if (!c.editedStaysOpen) {
      // The project was left, so the edit must already be in its file, with no timer remaining
      // that could write later.
      EXPECT_EQ(ProjectFileService::load(edited)["objects"][0]["label"], "edited");
      EXPECT_FALSE(s.autosaveTimer);
      continue;
    }
    ASSERT_TRUE(s.project);
    EXPECT_EQ(s.project->file(), edited);
    EXPECT_EQ(s.objects[0]->label, "edited");
    // A project read again from an old file would show here: saving it would overwrite the edit
    // with the earlier object.
    s.saveProject();
    EXPECT_EQ(ProjectFileService::load(edited)["objects"][0]["label"], "edited");
  }
}

TEST_F(Lifecycle, StartupFileInsideAndOutsideTheProjectsFolder) {
  const fs::path inside = saved("Villa", projectMap("Villa"));
  state.loadSavedProjects();
  // The file is already listed, so opening it adds no second entry.
  state.openStartupFile(inside);
  EXPECT_EQ(state.savedProjects.size(), 1u);
  EXPECT_EQ(state.project->name(), "Villa");

  // The ending is in capitals and the folder lies outside the projects folder; both are accepted,
  // and the list grows to two.
  const fs::path outside = home.path() / "elsewhere" / "Site.ORBIX";
  ProjectFileService::save(projectMap("Site"), "Site", outside);
  state.openStartupFile(outside);
  EXPECT_EQ(state.savedProjects.size(), 2u);
  EXPECT_EQ(state.project->file(), outside);
  state.saveNow();
  EXPECT_FALSE(fs::exists(ProjectFileService::fileFor("Site")));  // saved back where it came from
  EXPECT_TRUE(messages.empty());
}

TEST_F(Lifecycle, StartupFileThatIsNotAProject) {
  const fs::path file = home.path() / "notes.orbix";
  std::ofstream(file) << "hello";
  state.openStartupFile(file);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], (std::pair<std::string, int>{
                             "Could not open notes.orbix: it is not a Orbisane project file.", 5000}));
  // With nothing to open, the project manager is offered once, and no project is left half open.
  EXPECT_EQ(projectManagerShown, 1);
  EXPECT_FALSE(state.project);

  // With a good backup the file opens from it, without a message.
  std::ofstream(ProjectFileService::backupFileFor(file)) << ProjectFileService::encode(projectMap("Backup"));
  messages.clear();
  state.openStartupFile(file);
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(state.project->name(), "Backup");
}

// Arguments and messages are UTF-8 whatever the system's code page: a file under a folder or name in
// other letters opens from the command line, and its name shows as it is.
TEST_F(Lifecycle, StartupFileNamedInOtherLetters) {
  const fs::path folder = home.path() / fs::path(u8"J\u00fcrgen \u5c71\u7530");
  const fs::path project = folder / fs::path(u8"Villa \u00c4gypten.orbix");
  ProjectFileService::save(projectMap(""), "Villa", project);  // unnamed: listed by its file's name
  // A u8string has its own character type, so its bytes are copied one by one into a plain string,
  // the form in which arguments arrive.
  const std::u8string argument = project.u8string();
  ASSERT_EQ(app::projectFileFromArguments({std::string(argument.begin(), argument.end())}), project);
  state.openStartupFile(project);
  EXPECT_EQ(state.project->file(), project);
  ASSERT_EQ(state.savedProjects.size(), 1u);
  EXPECT_EQ(state.savedProjects[0].name, "Villa \u00c4gypten.orbix");
  EXPECT_TRUE(messages.empty());

  const fs::path notes = folder / fs::path(u8"\u00dcbersicht \u8868.orbix");
  std::ofstream(notes) << "hello";
  state.openStartupFile(notes);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].first,
            "Could not open \u00dcbersicht \u8868.orbix: it is not a Orbisane project file.");
}

TEST_F(Lifecycle, CreatingWritesAHeaderOnlyFileAndNeverTakesAnotherProjectsFile) {
  const fs::path other = saved("Villa Rosa", projectMap("Villa Rosa"));
  const std::string otherBytes = bytesOf(other);
  state.clipboard.holdCopy({std::make_shared<const SmartObject>()});
  // The grid setting and the clipboard belong to the editor and not to a project, so both must
  // outlive the change of project.
  state.showGrid = false;

  // The entry starts without a path; handleProjectCreated fills it in, and the test reads from it
  // which file was chosen.
  ProjectEntry entry{"Villa Rosa", "Maya", "maya@example.org", {}, std::nullopt};
  state.handleProjectCreated(wizard("Villa Rosa"), entry);
  ASSERT_TRUE(entry.file);
  // The name is taken by another project, so the new one gets a different file and the old bytes
  // stay as they are.
  EXPECT_NE(*entry.file, other);
  EXPECT_EQ(bytesOf(other), otherBytes);
  const Json written = ProjectFileService::load(*entry.file);
  EXPECT_EQ(written["name"], "Villa Rosa");
  // The owner's city from the wizard is stored as the gateway's location.
  EXPECT_EQ(written["gateway"]["location"], "Dubai");
  EXPECT_FALSE(written.contains("panels"));
  EXPECT_EQ(state.project->file(), *entry.file);
  EXPECT_TRUE(state.panels.empty());
  EXPECT_EQ(state.clipboard.size(), 1u);  // kept across projects
  EXPECT_FALSE(state.showGrid);
}

// The open project's file was deleted by another program while an edit waits for its autosave; a new
// project of the same name then gets a file of its own, not the one the pending autosave writes.
TEST_F(Lifecycle, APendingAutosaveOfAProjectWhoseFileWasDeletedNeverLandsInANewProject) {
  const fs::path first = saved("Villa Rosa", projectMap("Villa Rosa"));
  state.handleProjectOpened({"Villa Rosa", "", "", {}, first});
  state.objects.clear();
  state.scheduleAutosave();
  // The name looks free on disk now, although the pending autosave is still going to write to it.
  fs::remove(first);

  ProjectEntry entry{"Villa Rosa", "Maya", "maya@example.org", {}, std::nullopt};
  state.handleProjectCreated(wizard("Villa Rosa"), entry);
  ASSERT_TRUE(entry.file);
  EXPECT_NE(*entry.file, first);
  EXPECT_EQ(ProjectFileService::load(*entry.file)["ownerName"], "Maya");
  EXPECT_FALSE(ProjectFileService::load(*entry.file).contains("panels"));
  // Loading works only because the pending write made the deleted file again.
  EXPECT_TRUE(ProjectFileService::load(first)["objects"].empty());  // the old project kept its edit
}

TEST_F(Lifecycle, ClosingResetsEverythingOfTheProjectAndTouchesNoFile) {
  const fs::path file = saved("Villa", projectMap("Villa"));
  state.handleProjectOpened({"Villa", "", "", {}, file});
  // Set directly, so no autosave is pending and closing has nothing to write. That is why the
  // bytes can be compared as equal, unlike the closing case above with its waiting edit.
  state.engines.sipGateway = SipGatewaySettings::fromJson(Json{{"enabled", true}});
  state.engines.defaultHvacSystemType = "heating-only";
  const std::string before = bytesOf(file);
  state.handleCloseProject();
  EXPECT_FALSE(state.project);
  EXPECT_TRUE(state.objects.empty());
  EXPECT_FALSE(state.engines.sipGateway.enabled());
  EXPECT_EQ(state.engines.defaultHvacSystemType, "cooling-heating");
  EXPECT_EQ(bytesOf(file), before);
}

TEST(ProjectFileFromArguments, FirstExistingProjectFile) {
  orbisane::testing::TempHome home;
  const fs::path a = home.path() / "a.orbix";
  const fs::path b = home.path() / "B.ORBIX";
  std::ofstream(a) << "x";
  std::ofstream(b) << "x";
  // A folder with the right ending; the ending alone is not enough, the path must be a file.
  fs::create_directory(home.path() / "folder.orbix");
  const fs::path oldCurrent = fs::current_path();
  // The relative argument "a.orbix" is looked up from here and comes back relative, as it was
  // given.
  fs::current_path(home.path());
  struct Case {
    std::vector<std::string> arguments;
    std::optional<fs::path> file;
  };
  // The first match in argument order wins: the missing file is skipped and B.ORBIX is taken ahead
  // of a.orbix, although its ending is in capitals. Options, other endings and an empty list give
  // no file.
  const Case cases[] = {
      {{}, std::nullopt},
      {{"--verbose", a.string()}, a},
      {{(home.path() / "missing.orbix").string(), b.string(), a.string()}, b},
      {{"notes.txt"}, std::nullopt},
      {{"a.orbix"}, fs::path("a.orbix")},
      {{"folder.orbix"}, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(app::projectFileFromArguments(c.arguments), c.file);
  // The current folder belongs to the whole process, so it is put back for other tests and before
  // the temporary home goes. The checks above are not fatal, so a failing case still reaches this
  // line.
  fs::current_path(oldCurrent);
}

}  // namespace editor_lifecycle_test
