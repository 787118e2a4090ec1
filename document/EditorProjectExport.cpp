// The export of the open project and the opening of a project downloaded from a gateway.
#include <chrono>

#include "document/EditorProjectExport.h"
#include "document/EditorShellPageState.h"
#include "models/ProjectUser.h"
#include "services/PlatformFiles.h"
#include "services/ProjectFileService.h"
#include "utils/Text.h"

namespace orbisane::document {

namespace {

constexpr int kStandardMessageMs = 4000;
constexpr int kExportFailureMs = 6000;
constexpr int kOpenedMessageMs = 3000;
constexpr const char* kUnnamedFromGateway = "Project from gateway";

// The text under the key; "" when it is missing or not a text.
std::string textOf(const Json& map, const char* key) {
  const auto value = map.find(key);
  return value != map.end() && value->is_string() ? value->get<std::string>() : std::string();
}

// Takes a project that was saved and listed but never opened off the list and out of the folder.
void forgetProject(EditorShellPageState& state, const std::filesystem::path& file) {
  std::erase_if(state.savedProjects,
                [&file](const ProjectEntry& listed) { return listed.file && *listed.file == file; });
  state.changed();
  try {
    ProjectFileService::remove(file);
  } catch (const std::exception&) {
    // The failure to open is what the user is told; a file that stays is listed on the next start.
  }
}

}  // namespace

void exportProjectFile(EditorShellPageState& state, const ExportPathChooser& choose) {
  if (!state.project) return;
  const ActiveProject& project = *state.project;
  std::optional<std::filesystem::path> written;
  try {
    const std::string text =
        ProjectFileService::encode(state.buildProjectJson(project, *state.liveGatewaySettings()));
    written = ProjectExportService::saveText(text, project.name(), choose, state.savedProjects);
  } catch (const std::exception& error) {
    state.showMessage(std::string("Could not export the project: ") + error.what(), kExportFailureMs);
    return;
  }
  if (written) state.showMessage("Exported to " + platform::utf8OfPath(*written), kStandardMessageMs);
}

void openProjectFromGateway(EditorShellPageState& state, Json block) {
  std::string name = text::trim(textOf(block, "name"));
  if (name.empty()) name = kUnnamedFromGateway;
  const std::string uniqueName = ProjectFileService::uniqueProjectName(name);
  block["name"] = uniqueName;
  hashClearUserSecretsOfProject(block);  // an older runtime may hand back passwords and PINs in clear
  ProjectEntry entry;
  entry.name = uniqueName;
  entry.ownerName = textOf(block, "ownerName");
  entry.ownerEmail = textOf(block, "ownerEmail");
  entry.modified = std::chrono::system_clock::now();
  // A listed project whose file was deleted outside the tool still holds it: the download never takes it.
  const std::filesystem::path file = ProjectFileService::freeFileFor(uniqueName, state.savedProjects);
  entry.file = ProjectFileService::save(block, uniqueName, file);
  state.savedProjects.push_back(entry);
  state.changed();
  try {
    state.handleProjectOpened(entry);
  } catch (...) {
    // The user is told that the project did not open: it is not left behind as a project either, so
    // that opening it again does not leave one more file under a new name each time.
    forgetProject(state, *entry.file);
    throw;
  }
  if (!state.disposed) state.showMessage("Opened \"" + uniqueName + "\" from the gateway.", kOpenedMessageMs);
}

}  // namespace orbisane::document
