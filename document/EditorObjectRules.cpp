#include "document/EditorObjectRules.h"

#include <algorithm>
#include <string_view>
#include <unordered_set>

namespace orbisane::document::editing {

std::optional<std::string> canvasPageId(const EditorShellPageState& state) {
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
  return std::clamp(coordinate, 0.0, std::max(pageExtent - drawnExtent, 0.0));
}

QPointF keptOnPage(const SmartObject& object, QPointF topLeft, const std::optional<DesignSize>& designSize) {
  if (!designSize) return topLeft;
  return {keepOnPage(topLeft.x(), object.objectWidth * object.scale, designSize->width),
          keepOnPage(topLeft.y(), object.objectHeight * object.scale, designSize->height)};
}

SmartObjectPtr movedTo(const SmartObject& object, QPointF topLeft) {
  auto moved = std::make_shared<SmartObject>(object);
  moved->x = topLeft.x();
  moved->y = topLeft.y();
  return moved;
}

std::optional<std::size_t> indexOfObject(const SmartObjectList& objects, const std::string& objectId) {
  const auto found = std::find_if(objects.begin(), objects.end(),
                                  [&](const SmartObjectPtr& object) { return object->id == objectId; });
  if (found == objects.end()) return std::nullopt;
  return static_cast<std::size_t>(found - objects.begin());
}

std::vector<std::size_t> effectiveSelectionIndexes(const EditorShellPageState& state) {
  const std::optional<std::string> pageId = canvasPageId(state);
  std::vector<std::size_t> indexes;
  if (!pageId) return indexes;
  std::unordered_set<std::string_view> selected(state.selection.further.begin(),
                                                state.selection.further.end());
  if (state.selection.primary) selected.insert(*state.selection.primary);
  if (selected.empty()) return indexes;
  for (std::size_t i = 0; i < state.objects.size(); ++i) {
    const SmartObject& object = *state.objects[i];
    if (object.pageId == *pageId && selected.contains(object.id)) indexes.push_back(i);
  }
  return indexes;
}

}  // namespace orbisane::document::editing
