// Saving and autosave of the editing state.
#include <QTimer>

#include "document/EditorShellPageState.h"
#include "services/PlatformFiles.h"
#include "services/ProjectFileService.h"
#include "utils/JsonStream.h"

namespace orbisane::document {

void EditorShellPageState::changed() {
  if (onChanged) onChanged();
}

void EditorShellPageState::selectionChanged() {
  if (onSelectionChanged) {
    onSelectionChanged();
  } else {
    changed();
  }
}

void EditorShellPageState::showMessage(const std::string& text, int milliseconds) {
  if (onMessage) onMessage(text, milliseconds);
}

std::optional<GatewaySeed> EditorShellPageState::liveGatewaySettings() const {
  if (!project) return std::nullopt;
  return project->gateway();
}

void EditorShellPageState::gatewayFormEdited(GatewaySeed values) {
  if (!project) return;
  *project = project->with(&ActiveProject::gateway, std::move(values));
  changed();
  scheduleAutosave();
}

void EditorShellPageState::gatewayFormEdited(const FieldEdits& edits) {
  if (!project || edits.empty()) return;
  gatewayFormEdited(withEdits(project->gateway(), edits));
}

void EditorShellPageState::markDirty() {
  if (!project || isDirty) return;
  isDirty = true;
  changed();
}

void EditorShellPageState::scheduleAutosave() {
  if (!project) return;
  markDirty();
  autosaveTimer.reset();
  if (!autosaveOn) return;
  autosaveTimer = std::make_unique<QTimer>();
  autosaveTimer->setSingleShot(true);
  QObject::connect(autosaveTimer.get(), &QTimer::timeout, [this] {
    // The timer is done: it goes before the save so that a new edit during the save starts a new one.
    autosaveTimer.release()->deleteLater();
    autosaveNow();
  });
  autosaveTimer->start(autosaveDelayMs);
}

void EditorShellPageState::saveNow() {
  autosaveTimer.reset();
  if (autosaveOn) {
    autosaveNow();
  } else {
    markDirty();
  }
}

void EditorShellPageState::saveNowAndTell(const std::string& text, int milliseconds) {
  showMessage(text, milliseconds);
  saveNow();
}

namespace {

// A failed write leaves the tool running and the project dirty; the user learns why.
std::string saveFailureMessage(const std::string& projectName, const std::exception& error) {
  return "Could not save " + projectName + ": " + error.what();
}

}  // namespace

std::filesystem::path EditorShellPageState::saveProjectFile(const GatewaySeed& gateway) const {
  const ActiveProject& header = *project;
  return ProjectFileService::save(
      [&](JsonStream& out) {
        writeProjectJson(out, header, gateway, panels, pages, objects, engineBlockHolders());
      },
      header.name(), header.file());
}

void EditorShellPageState::autosaveNow() {
  if (!project) return;
  const GatewaySeed gateway = *liveGatewaySettings();
  try {
    saveProjectFile(gateway);
  } catch (const std::exception& error) {
    showMessage(saveFailureMessage(project->name(), error), 4000);
    // A save at once (saveNow) comes without the project marked first: it is unsaved all the same.
    markDirty();
    return;
  }
  // This write was the pending one: left running, the delay would write the same project again.
  autosaveTimer.reset();
  if (!disposed && isDirty) {
    isDirty = false;
    changed();
  }
}

void EditorShellPageState::saveProject() {
  if (!project) {
    showMessage("Create or open a project first.", 2000);
    openProjectManager();
    return;
  }
  const GatewaySeed gateway = *liveGatewaySettings();
  autosaveTimer.reset();
  std::filesystem::path written;
  try {
    written = saveProjectFile(gateway);
  } catch (const std::exception& error) {
    showMessage(saveFailureMessage(project->name(), error), 4000);
    return;
  }
  *project = project->with(&ActiveProject::file, written);
  for (ProjectEntry& entry : savedProjects) {
    if (entry.file && platform::samePath(*entry.file, written)) {
      entry.modified = std::chrono::system_clock::now();
      break;
    }
  }
  isDirty = false;
  changed();
  showMessage("Saved " + project->name() + ".", 2000);
}

void EditorShellPageState::tearDown() {
  disposed = true;
  // With autosave on, every unsaved change goes to the file, not only a pending one: a change whose
  // autosave failed, or changes made before autosave was turned on, would otherwise be dropped
  // without a word (the window asks before closing only with autosave off).
  const bool pending = autosaveTimer && autosaveTimer->isActive();
  if (pending || (autosaveOn && isDirty)) autosaveNow();
  autosaveTimer.reset();
}

}  // namespace orbisane::document
