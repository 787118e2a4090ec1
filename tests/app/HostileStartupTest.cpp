// Hostile files in the projects folder never stop the start: they are left out of the list, and
// named on the command line each gives the message for a file that is not a project.
#include <gtest/gtest.h>

#include <fstream>

#include "document/EditorShellPageState.h"
#include "services/AppSettingsService.h"
#include "services/ProjectFileService.h"
#include "support/HostileJson.h"
#include "support/TempHome.h"

namespace hostile_startup_test {

using namespace orbisane;
using orbisane::document::EditorShellPageState;
namespace fs = std::filesystem;

TEST(HostileStartup, HostileFilesAreLeftOutAndNamedOnTheCommandLineGiveTheMessage) {
  orbisane::testing::TempHome home;
  const fs::path folder = home.projectsFolder();
  fs::create_directories(folder / "a-folder.orbix");
  fs::create_directories(AppSettingsService::settingsFile());  // a folder where the settings belong
  std::vector<fs::path> files;
  int n = 0;
  for (const auto& hostile : orbisane::testing::hostileProjectFiles()) {
    files.push_back(folder / ("hostile-" + std::to_string(++n) + ".orbix"));
    std::ofstream(files.back(), std::ios::binary) << hostile.text;
  }
  ProjectFileService::save(Json{{"name", "Good"}}, "Good");

  EditorShellPageState state;  // reads the settings: the defaults
  std::vector<std::string> messages;
  state.onMessage = [&](const std::string& text, int) { messages.push_back(text); };
  state.loadSavedProjects();
  ASSERT_EQ(state.savedProjects.size(), 1u);
  EXPECT_EQ(state.savedProjects[0].name, "Good");
  EXPECT_TRUE(state.autosaveOn);

  files.push_back(folder / "a-folder.orbix");
  for (const fs::path& file : files) {
    messages.clear();
    state.openStartupFile(file);
    EXPECT_EQ(messages, std::vector<std::string>{"Could not open " + file.filename().string() +
                                                 ": it is not a Orbisane project file."});
    EXPECT_FALSE(state.project) << file;
  }
}

}  // namespace hostile_startup_test
