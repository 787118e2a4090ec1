#include "views/inspector/PropertiesPaneForms.h"

namespace orbisane::views::inspector {

std::function<void(const document::EditorShellPageState::PageChanges&)> pageChangeCallback(
    const PaneFormContext& context) {
  if (context.page == nullptr) return {};
  return [&state = context.state,
          pageId = context.page->id](const document::EditorShellPageState::PageChanges& changes) {
    state.updatePage(pageId, changes);
  };
}

std::function<void(const document::EditorShellPageState::ObjectChanges&)> objectChangeCallback(
    const PaneFormContext& context) {
  if (!context.object) return {};
  return [&state = context.state,
          objectId = context.object->id](const document::EditorShellPageState::ObjectChanges& changes) {
    state.updateObject(objectId, changes);
  };
}

}  // namespace orbisane::views::inspector
