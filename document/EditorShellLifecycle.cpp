// Opening, creating and closing projects in the editing state.
#include <QDateTime>
#include <QFileInfo>
#include <QTimer>

#include <algorithm>
#include <stdexcept>

#include "document/EditorShellPageState.h"
#include "services/PlatformFiles.h"
#include "services/ProjectFileHeader.h"
#include "services/ProjectFileService.h"
#include "utils/JsonRead.h"
#include "utils/Text.h"

namespace orbisane::document {

namespace fs = std::filesystem;

namespace {

// The file's last modification time. The standard library's file clock ends in 2262 and fails for a
// file dated later (a clock set wrong, an archive with broken dates), so the time is read through Qt;
// one beyond what the system clock holds is taken as its last moment.
std::chrono::system_clock::time_point modificationTime(const fs::path& file) {
  using namespace std::chrono;
  const QDateTime modified = QFileInfo(QString::fromStdString(platform::utf8OfPath(file))).lastModified();
  if (!modified.isValid()) throw std::runtime_error("The file has no modification time.");
  constexpr qint64 kLimitMs = duration_cast<milliseconds>(system_clock::duration::max()).count();
  const milliseconds sinceEpoch(std::clamp(modified.toMSecsSinceEpoch(), -kLimitMs, kLimitMs));
  return system_clock::time_point(duration_cast<system_clock::duration>(sinceEpoch));
}

// The list entry of a project file from its project map.
ProjectEntry entryOfProjectMap(const Json& document, const fs::path& file) {
  const JsonFields fields(document);
  ProjectEntry entry;
  entry.name = text::trim(fields.text("name"));
  if (entry.name.empty()) entry.name = platform::utf8OfPath(file.filename());
  entry.ownerName = fields.text("ownerName");
  entry.ownerEmail = fields.text("ownerEmail");
  entry.modified = modificationTime(file);
  entry.file = file;
  return entry;
}

}  // namespace

void EditorShellPageState::openProjectManager() {
  if (onOpenProjectManager) onOpenProjectManager();
}

ProjectEntry EditorShellPageState::entryForFile(const fs::path& file) {
  // The head of the file names the project and its owner; a file whose head does not read as a
  // project file is loaded whole (its backup stands in for it when it is damaged).
  std::optional<Json> header = ProjectFileHeader::read(file);
  return entryOfProjectMap(header ? std::move(*header) : ProjectFileService::load(file), file);
}

void EditorShellPageState::loadSavedProjects() {
  std::vector<fs::path> files;
  try {
    files = ProjectFileService::listSaved();
  } catch (const std::exception&) {
    return;
  }
  for (const fs::path& file : files) {
    try {
      savedProjects.push_back(entryForFile(file));
    } catch (const std::exception&) {
      // A project that cannot be read is left out of the list.
    }
  }
}

void EditorShellPageState::flushPendingAutosave() {
  if (autosaveTimer && autosaveTimer->isActive()) autosaveNow();
  autosaveTimer.reset();
}

void EditorShellPageState::handleProjectOpened(const ProjectEntry& entry) {
  if (!entry.file) throw std::runtime_error("\"" + entry.name + "\" has no saved file.");
  // The open project's pending autosave is written before the file is read: the file may be the open
  // project's own (opened again), which then opens with that edit, as the next save would write it.
  flushPendingAutosave();
  openLoadedProject(ProjectFileService::load(*entry.file), *entry.file);
}

void EditorShellPageState::openLoadedProject(Json projectMap, fs::path file) {
  ProjectDocument document = ProjectDocument::fromJson(std::move(projectMap), std::move(file));
  if (disposed) return;
  setOpenedProject(std::move(document));
  changed();
}

// The file is read and parsed once: its map gives the list entry, when the file is not listed yet,
// and then the project.
void EditorShellPageState::openStartupFile(const fs::path& file) {
  try {
    flushPendingAutosave();  // before the file is read, as in handleProjectOpened
    Json projectMap = ProjectFileService::load(file);
    auto known = std::find_if(savedProjects.begin(), savedProjects.end(), [&](const ProjectEntry& entry) {
      return entry.file && platform::samePath(*entry.file, file);
    });
    if (known == savedProjects.end()) {
      savedProjects.push_back(entryOfProjectMap(projectMap, file));
      changed();
      known = savedProjects.end() - 1;
    }
    openLoadedProject(std::move(projectMap), *known->file);
  } catch (const std::exception&) {
    if (disposed) return;
    showMessage(
        "Could not open " + platform::utf8OfPath(file.filename()) + ": it is not a Orbisane project file.",
        5000);
    openProjectManager();
  }
}

void EditorShellPageState::handleProjectCreated(const ProjectWizardResult& result, ProjectEntry& entry) {
  // The open project's pending autosave is written first: its file may have been deleted outside the
  // tool, and the new project's file is chosen among the files on the disk after it.
  flushPendingAutosave();
  // A new project never takes over the file of another project with the same file name, listed or
  // on the disk.
  const fs::path file = ProjectFileService::freeFileFor(result.projectName(), savedProjects);
  ActiveProject header = ActiveProject::fromWizard(result, file);
  ProjectFileService::save(header.toJson(header.gateway()), result.projectName(), file);
  if (disposed) return;
  setCreatedProject(std::move(header));
  entry.file = file;
  changed();
}

void EditorShellPageState::handleCloseProject() {
  flushPendingAutosave();
  closeProject();
  changed();
}

}  // namespace orbisane::document
