/*
 * Settles where objects may stand and which of them an operation touches, for the editing state's
 * adding, pasting, moving and updating. Callers obtain a page and design size first, clamp
 * coordinates against that size, then put fresh object values into the list. The selection becomes
 * list positions, which are good only while the list neither gains nor loses objects.
 */
#include "document/EditorObjectRules.h"

#include <algorithm>
#include <string_view>
#include <unordered_set>

namespace orbisane::document::editing {

std::optional<std::string> canvasPageId(const EditorShellPageState& state) {
  // A panel's id serves as a page id too, so objects placed straight on a panel carry it in
  // pageId.
  return state.activePageId ? state.activePageId : state.activePanelId;
}

std::optional<Placement> placementForNewObjects(EditorShellPageState& state) {
  const std::optional<std::string> pageId = canvasPageId(state);
  const PanelSpec* panel = state.activePanel();
  if (!pageId || panel == nullptr) {
    state.showMessage("Create or select a panel first.", 2000);
    return std::nullopt;
  }
  if (!state.hasPageToPlaceObjects()) return std::nullopt;
  return Placement{*pageId, EditorShellPageState::designSizeFor(*panel)};
}

std::optional<DesignSize> activeDesignSize(const EditorShellPageState& state) {
  const PanelSpec* panel = state.activePanel();
  if (panel == nullptr) return std::nullopt;
  return EditorShellPageState::designSizeFor(*panel);
}

double keepOnPage(double coordinate, double drawnExtent, double pageExtent) {
  // On an 800 wide page, a 200 wide object asked to stand at 700 gets 600. The inner max keeps the
  // upper bound from going negative, which std::clamp does not allow.
  return std::clamp(coordinate, 0.0, std::max(pageExtent - drawnExtent, 0.0));
}

QPointF keptOnPage(const SmartObject& object, QPointF topLeft, const std::optional<DesignSize>& designSize) {
  if (!designSize) return topLeft;
  return {keepOnPage(topLeft.x(), object.objectWidth * object.scale, designSize->width),
          keepOnPage(topLeft.y(), object.objectHeight * object.scale, designSize->height)};
}

SmartObjectPtr movedTo(const SmartObject& object, QPointF topLeft) {
  // Works on a copy because undo snapshots and the clipboard may share the original.
  auto moved = std::make_shared<SmartObject>(object);
  moved->x = topLeft.x();
  moved->y = topLeft.y();
  return moved;
}

std::optional<std::size_t> indexOfObject(const ObjectList& objects, const std::string& objectId) {
  return objects.indexOf(objectId);
}

std::vector<std::size_t> effectiveSelectionIndexes(const EditorShellPageState& state) {
  const std::optional<std::string> pageId = canvasPageId(state);
  std::vector<std::size_t> indexes;
  if (!pageId) return indexes;
  std::unordered_set<std::string_view> selected(state.selection.further.begin(),
                                                state.selection.further.end());
  if (state.selection.primary) selected.insert(*state.selection.primary);
  if (selected.empty()) return indexes;
  // Through the ids when they are fewer than the page's objects, else through the page's objects.
  const std::vector<std::size_t>& onPage = state.objects.positionsOn(*pageId);
  if (selected.size() < onPage.size()) {
    for (const std::string_view id : selected) {
      const std::optional<std::size_t> index = state.objects.indexOf(id);
      // An id can belong to an object on another page or to none at all; both are skipped.
      if (index && state.objects[*index]->pageId == *pageId) indexes.push_back(*index);
    }
    // The set yields ids in no particular order, while callers rely on list order.
    std::sort(indexes.begin(), indexes.end());
    return indexes;
  }
  for (const std::size_t i : onPage) {
    if (selected.contains(state.objects[i]->id)) indexes.push_back(i);
  }
  return indexes;
}

}  // namespace orbisane::document::editing
