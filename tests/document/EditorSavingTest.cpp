#include <gtest/gtest.h>

#include <QPointer>
#include <QTest>
#include <QTimer>

#include <fstream>

#include "document/EditorShellPageState.h"
#include "services/ProjectFileService.h"
#include "support/FileBytes.h"
#include "support/LargeProjectFixture.h"
#include "support/SettleEvents.h"
#include "support/TempHome.h"

namespace editor_saving_test {

using namespace orbisane;
using orbisane::document::EditorShellPageState;
namespace fs = std::filesystem;

namespace {

// The file's text with the time of its save left out.
std::string withoutSavedAt(std::string text) {
  const std::string key = "\"savedAt\": \"";
  const std::size_t start = text.find(key);
  if (start != std::string::npos) text.erase(start, text.find('"', start + key.size()) + 1 - start);
  return text;
}

struct Message {
  std::string text;
  int milliseconds;
};

// A state with an open project whose file lives in a temporary projects folder.
class SavingTest : public ::testing::Test {
 protected:
  void open(bool autosave) {
    state = std::make_unique<EditorShellPageState>(autosave);
    state->autosaveDelayMs = 120;
    state->onMessage = [this](const std::string& text, int ms) { messages.push_back({text, ms}); };
    state->onOpenProjectManager = [this] { ++projectManagerShown; };
    ActiveProject header;
    header = header.with(&ActiveProject::name, "Villa Rosa");
    header =
        header.with(&ActiveProject::gateway, header.gateway().with(&GatewaySeed::deployToken, "token-1"));
    header = header.with(&ActiveProject::file, ProjectFileService::fileFor("Villa Rosa"));
    state->project = header;
  }
  fs::path file() const { return state->project->file(); }
  bool written() const { return fs::exists(file()); }
  void forget() { fs::remove(file()); }

  orbisane::testing::TempHome home;
  std::unique_ptr<EditorShellPageState> state;
  std::vector<Message> messages;
  int projectManagerShown = 0;
};

}  // namespace

TEST_F(SavingTest, ValueEditsAreWrittenOnceAfterTheDelay) {
  open(true);
  // Each edit starts the delay again: the running one is dropped and a whole one starts.
  state->autosaveDelayMs = 5000;
  state->scheduleAutosave();
  ASSERT_TRUE(state->autosaveTimer);
  const QPointer<QTimer> running = state->autosaveTimer.get();
  state->scheduleAutosave();
  EXPECT_TRUE(state->isDirty);
  EXPECT_TRUE(running.isNull());
  ASSERT_TRUE(state->autosaveTimer);
  EXPECT_TRUE(state->autosaveTimer->isActive());
  EXPECT_TRUE(state->autosaveTimer->isSingleShot());
  EXPECT_EQ(state->autosaveTimer->interval(), 5000);

  state->autosaveDelayMs = 120;
  for (int i = 0; i < 10; ++i) state->scheduleAutosave();
  EXPECT_FALSE(written());
  EXPECT_TRUE(QTest::qWaitFor([&] { return written(); }, 10'000));
  EXPECT_FALSE(state->isDirty);
  forget();
  EXPECT_FALSE(state->autosaveTimer);  // nothing more is pending
  orbisane::testing::settleEvents();
  EXPECT_FALSE(written());  // one write, not one per edit
  EXPECT_TRUE(messages.empty());
}

TEST_F(SavingTest, WithAutosaveOffEditsOnlyMarkAndSaveWritesAndConfirms) {
  open(false);
  int updates = 0;
  state->onChanged = [&] { ++updates; };
  state->scheduleAutosave();
  state->saveNow();
  EXPECT_FALSE(state->autosaveTimer);  // no write is pending
  orbisane::testing::settleEvents();
  EXPECT_FALSE(written());
  EXPECT_TRUE(state->isDirty);
  EXPECT_EQ(updates, 1);  // marked once

  ProjectEntry entry{"Villa Rosa", "", "", {}, file()};
  state->savedProjects.push_back(entry);
  const auto before = std::chrono::system_clock::now();
  GatewaySeed typed;
  typed = typed.with(&GatewaySeed::systemName, "typed in the form");
  state->gatewayFormEdited(typed);
  state->saveProject();
  EXPECT_TRUE(written());
  EXPECT_FALSE(state->isDirty);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, "Saved Villa Rosa.");
  EXPECT_EQ(messages[0].milliseconds, 2000);
  EXPECT_GE(state->savedProjects[0].modified, before);
  EXPECT_EQ(state->project->gateway().systemName(),
            "typed in the form");  // the header takes what was written
  EXPECT_EQ(ProjectFileService::load(file())["gateway"]["systemName"], "typed in the form");
}

TEST_F(SavingTest, SaveWithoutAProjectAsksForOne) {
  open(true);
  state->project.reset();
  state->saveProject();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, "Create or open a project first.");
  EXPECT_EQ(messages[0].milliseconds, 2000);
  EXPECT_EQ(projectManagerShown, 1);
  state->scheduleAutosave();
  EXPECT_FALSE(state->isDirty);  // nothing to mark without a project
}

// A gateway form edit is an edit like any other: the project's gateway settings take it at once,
// the project is unsaved and the autosave writes it after the delay.
TEST_F(SavingTest, AGatewayFormEditIsAnEditLikeAnyOther) {
  open(true);
  int updates = 0;
  state->onChanged = [&] { ++updates; };
  GatewaySeed typed = state->project->gateway();
  typed = typed.with(&GatewaySeed::localIp, "10.1.1.9");
  state->gatewayFormEdited(typed);
  EXPECT_EQ(state->project->gateway(), typed);
  EXPECT_TRUE(state->isDirty);
  EXPECT_GE(updates, 1);
  ASSERT_NE(state->autosaveTimer, nullptr);
  EXPECT_FALSE(written());
  ASSERT_TRUE(QTest::qWaitFor([&] { return written(); }, 5000));
  EXPECT_EQ(ProjectFileService::load(file())["gateway"]["localIp"], "10.1.1.9");
  EXPECT_EQ(ProjectFileService::load(file())["gateway"]["deployToken"], "token-1");
  EXPECT_FALSE(state->isDirty);

  state->project.reset();
  state->gatewayFormEdited(typed);  // without a project: nothing to edit
  EXPECT_FALSE(state->project);
  EXPECT_FALSE(state->isDirty);
}

// What the gateway form showed belongs to the project it was showing: it stays when the form goes,
// and another project brings its own settings.
TEST_F(SavingTest, TheGatewayFormsValuesStayWithTheirProject) {
  open(true);
  GatewaySeed typed;
  typed = typed.with(&GatewaySeed::localIp, "10.1.1.9");
  state->gatewayFormEdited(typed);
  state->saveNow();
  EXPECT_EQ(ProjectFileService::load(file())["gateway"]["localIp"], "10.1.1.9");

  GatewaySeed otherGateway;
  otherGateway = otherGateway.with(&GatewaySeed::localIp, "10.2.2.2");
  const ActiveProject other = ActiveProject{}
                                  .with(&ActiveProject::name, "Beach house")
                                  .with(&ActiveProject::gateway, otherGateway)
                                  .with(&ActiveProject::file, ProjectFileService::fileFor("Beach house"));
  state->setCreatedProject(other);
  EXPECT_EQ(state->liveGatewaySettings()->localIp(), "10.2.2.2");
  state->saveNow();
  EXPECT_EQ(ProjectFileService::load(file())["gateway"]["localIp"], "10.2.2.2");
}

TEST_F(SavingTest, TearingDownWritesAPendingAutosaveOnce) {
  open(true);
  state->tearDown();
  EXPECT_FALSE(written());  // nothing pending, nothing written

  open(true);
  state->scheduleAutosave();
  state->tearDown();
  EXPECT_TRUE(written());
  EXPECT_TRUE(state->isDirty);  // the view is gone: the flag is left as it was
  forget();
  EXPECT_FALSE(state->autosaveTimer);  // no write is pending
  orbisane::testing::settleEvents();
  EXPECT_FALSE(written());
}

// With autosave on, the window never asks before closing: tearing down writes every unsaved change,
// also one that no pending autosave would write. With autosave off nothing is written (the window
// asks instead).
TEST_F(SavingTest, TearingDownWithAutosaveOnWritesEveryUnsavedChange) {
  const struct Case {
    const char* change;
    bool autosaveWhenEdited;
    bool writeFailsWhenEdited;
    bool autosaveWhenClosed;
    bool written;
  } cases[] = {
      {"whose autosave failed", true, true, true, true},
      {"made before autosave was turned on", false, false, true, true},
      {"made and closed with autosave off", false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    open(c.autosaveWhenEdited);
    messages.clear();
    const fs::path blocker = ProjectFileService::temporaryFileFor(file());
    if (c.writeFailsWhenEdited) fs::create_directories(blocker);  // the write cannot happen
    state->gatewayFormEdited(state->project->gateway().with(&GatewaySeed::systemName, "typed"));
    if (c.writeFailsWhenEdited) {
      ASSERT_TRUE(QTest::qWaitFor([&] { return !messages.empty(); }, 10'000));
      fs::remove(blocker);
    }
    ASSERT_TRUE(state->isDirty);
    ASSERT_FALSE(state->autosaveTimer);  // no autosave is pending
    ASSERT_FALSE(written());

    state->autosaveOn = c.autosaveWhenClosed;
    state->tearDown();
    ASSERT_EQ(written(), c.written);
    if (c.written) EXPECT_EQ(ProjectFileService::load(file())["gateway"]["systemName"], "typed");
    if (written()) forget();
  }
}

TEST_F(SavingTest, AnAutosaveWrittenAtOnceLeavesNoneToCome) {
  open(true);
  state->autosaveDelayMs = 5000;
  state->scheduleAutosave();
  ASSERT_TRUE(state->autosaveTimer);
  state->autosaveNow();
  EXPECT_TRUE(written());
  EXPECT_FALSE(state->isDirty);
  // The pending write is the one just made: no second write of the same project comes after it.
  EXPECT_FALSE(state->autosaveTimer);
}

TEST_F(SavingTest, AFailedSaveKeepsTheToolRunningAndTheProjectDirty) {
  open(true);
  state->saveNow();
  const std::string before = orbisane::testing::readBytes(file());
  fs::create_directory(ProjectFileService::temporaryFileFor(file()));  // the write cannot happen
  state->scheduleAutosave();
  EXPECT_TRUE(QTest::qWaitFor([&] { return !messages.empty(); }, 10'000));
  EXPECT_TRUE(state->isDirty);
  ASSERT_FALSE(messages.empty());
  EXPECT_EQ(messages.back().text.rfind("Could not save Villa Rosa: ", 0), 0u) << messages.back().text;
  messages.clear();
  state->saveProject();
  EXPECT_TRUE(state->isDirty);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].text, "Saved Villa Rosa.");
  EXPECT_EQ(orbisane::testing::readBytes(file()), before);
}

// A structural edit is written at once with autosave on, without the project being marked first: when
// that write fails, the project is marked unsaved all the same (and so is written when the editor goes).
TEST_F(SavingTest, AFailedSaveAtOnceMarksTheProjectUnsaved) {
  open(true);
  const fs::path blocker = ProjectFileService::temporaryFileFor(file());
  fs::create_directories(blocker);  // the write cannot happen
  int updates = 0;
  state->onChanged = [&] { ++updates; };
  state->updateDefaultHvacSystemType("heating-only");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text.rfind("Could not save Villa Rosa: ", 0), 0u) << messages[0].text;
  EXPECT_TRUE(state->isDirty);
  EXPECT_EQ(updates, 2);  // the edit, then the unsaved look
  EXPECT_FALSE(written());

  fs::remove(blocker);
  state->tearDown();
  EXPECT_EQ(ProjectFileService::load(file())["defaultHvacSystemType"], "heating-only");
}

// The toolbar save writes the project straight from the editing state; the file is byte for byte
// the one the tree writer gives for the same state (a large drawing with a moved object included).
TEST_F(SavingTest, SaveWritesTheBytesOfTheTreeWriter) {
  open(false);
  const fs::path target = file();
  state->openProjectMap(orbisane::testing::largeProjectMap(4000), target);
  state->moveObject("object-large-5", 321.5, 12, false);
  state->saveProject();
  const std::string expected =
      ProjectFileService::encode(state->buildProjectJson(*state->project, state->project->gateway()));
  const std::string written = orbisane::testing::readBytes(target);
  ASSERT_EQ(withoutSavedAt(written).size(), withoutSavedAt(expected).size());
  EXPECT_TRUE(withoutSavedAt(written) == withoutSavedAt(expected));
  EXPECT_EQ(ProjectFileService::load(target)["objects"][5]["x"], 321.5);
}

}  // namespace editor_saving_test
