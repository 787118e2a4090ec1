// Undo and redo over snapshots of the object list. A snapshot shares the object values with the list
// (objects are never changed in place), and the chunks of pointers that an edit left unchanged with
// the snapshot next to it, so an edit costs the history what it changed.
#include <unordered_set>

#include "document/EditorShellPageState.h"

namespace orbisane::document {

namespace {

void pushBounded(std::vector<ObjectListSnapshot>& stack, ObjectListSnapshot snapshot, std::size_t depth) {
  stack.push_back(std::move(snapshot));
  if (stack.size() > depth) stack.erase(stack.begin());
}

// The snapshot without the objects whose page or panel has been removed since it was taken: pages
// and panels are not part of the history, and an object of no page could never be shown again.
// Objects that stood on no page already (a project file may hold some) are kept: removing a page
// takes all of its objects out of the list, so a page id that the list still carries was not removed
// since.
SmartObjectList withoutOrphans(SmartObjectList snapshot, const ObjectList& current,
                               const std::vector<PanelSpec>& panels, const std::vector<PageSpec>& pages) {
  std::unordered_set<std::string_view> homes;
  for (const PanelSpec& panel : panels) homes.insert(panel.id());
  for (const PageSpec& page : pages) homes.insert(page.id());
  // Objects of one page mostly stand together: the last answer is kept for the next object.
  std::optional<std::string_view> lastHome;
  std::erase_if(snapshot, [&](const SmartObjectPtr& object) {
    if (object->pageId == lastHome) return false;
    if (!homes.contains(object->pageId) && current.positionsOn(object->pageId).empty()) return true;
    lastHome = object->pageId;
    return false;
  });
  return snapshot;
}

}  // namespace

void EditorShellPageState::pushUndoSnapshot() {
  pushBounded(undoStack,
              undoStack.empty() ? ObjectListSnapshot(objects) : ObjectListSnapshot(objects, undoStack.back()),
              kHistoryDepth);
  redoStack.clear();
}

void EditorShellPageState::undo() {
  if (undoStack.empty()) {
    showMessage("Nothing to undo.", 1000);
    return;
  }
  const ObjectListSnapshot snapshot = std::move(undoStack.back());
  undoStack.pop_back();
  pushBounded(redoStack, ObjectListSnapshot(objects, snapshot), kHistoryDepth);
  objects = withoutOrphans(snapshot.toList(), objects, panels, pages);
  changed();
  saveNow();
}

void EditorShellPageState::redo() {
  if (redoStack.empty()) {
    showMessage("Nothing to redo.", 1000);
    return;
  }
  const ObjectListSnapshot snapshot = std::move(redoStack.back());
  redoStack.pop_back();
  pushBounded(undoStack, ObjectListSnapshot(objects, snapshot), kHistoryDepth);
  objects = withoutOrphans(snapshot.toList(), objects, panels, pages);
  changed();
  saveNow();
}

}  // namespace orbisane::document
