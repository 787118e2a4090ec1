/*
 * Sets up the editing state and exchanges its whole project content when a project is opened,
 * created or closed. Opening moves the parts of a read document into the state, while creating and
 * closing share one reset; both ways start a new history. The KNX group names and the custom
 * clipart live outside the object and are replaced in the same steps.
 */
#include "document/EditorShellPageState.h"

#include <QTimer>

#include <algorithm>

#include "models/CustomClipartLibrary.h"
#include "models/KnxGroupNames.h"
#include "services/AppSettingsService.h"

namespace orbisane::document {

EditorShellPageState::EditorShellPageState()
    : EditorShellPageState(AppSettingsService::loadAutosaveEnabled()) {}

EditorShellPageState::EditorShellPageState(bool autosaveEnabled) : autosaveOn(autosaveEnabled) {}

// Defined here, where QTimer is a complete type: the header only declares it, and destroying
// autosaveTimer needs the full class.
EditorShellPageState::~EditorShellPageState() = default;

Json EditorShellPageState::buildProjectJson(const ActiveProject& header, const GatewaySeed& gateway) const {
  return orbisane::buildProjectJson(header, gateway, panels, pages, objects, engineBlockHolders());
}

void EditorShellPageState::openProjectMap(Json projectMap, std::filesystem::path file) {
  setOpenedProject(ProjectDocument::fromJson(std::move(projectMap), std::move(file)));
}

void EditorShellPageState::setOpenedProject(ProjectDocument document) {
  // Has to precede the moves below, which take the document's parts away.
  document.hashClearUserSecrets();
  project = std::move(document.project);
  // Move-assigning keeps each list the same object; only its content is replaced.
  panels = std::move(document.panels);
  pages = std::move(document.pages);
  objects = std::move(document.objects);
  activePanelId = panels.empty() ? std::nullopt : std::optional(panels.front().id());
  activePageId = firstPageOfActivePanel();
  selection.primary.reset();
  engines = std::move(document.engines);
  KnxGroupNames::names = std::move(document.knxGroupNames);
  CustomClipartLibrary::replace(std::move(document.customClipartImages));
  startNewHistory();
  // Set after startNewHistory, which clears the flag; in the other order a project changed while
  // being read would count as saved.
  isDirty = document.changedOnRead;
}

void EditorShellPageState::setCreatedProject(ActiveProject header) {
  project = std::move(header);
  resetProjectContent();
}

void EditorShellPageState::closeProject() {
  project.reset();
  resetProjectContent();
}

void EditorShellPageState::resetProjectContent() {
  panels.clear();
  pages.clear();
  objects.clear();
  activePanelId.reset();
  activePageId.reset();
  selection.primary.reset();
  engines = EngineBlockHolders();
  KnxGroupNames::names.clear();
  CustomClipartLibrary::replace(nullptr);
  startNewHistory();
}

void EditorShellPageState::startNewHistory() {
  undoStack.clear();
  redoStack.clear();
  isDirty = false;
  // Reopening the same project counts too: work begun at generation 4 then finds 5 and can tell
  // that the content was replaced.
  ++projectGeneration;
}

std::optional<std::string> EditorShellPageState::firstPageOfActivePanel() const {
  if (!activePanelId) return std::nullopt;
  const PageSpec* first = nullptr;
  for (const PageSpec& page : pages) {
    // The strict comparison keeps the earlier page in list order on equal indexes, as the stable
    // sort of pagesOfPanel does: indexes 2, 0, 0 give the second page.
    if (page.panelId() == *activePanelId && (first == nullptr || page.index() < first->index()))
      first = &page;
  }
  return first ? std::optional(first->id()) : std::nullopt;
}

}  // namespace orbisane::document
