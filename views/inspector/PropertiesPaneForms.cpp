#include "views/inspector/PropertiesPaneForms.h"

namespace orbisane::views::inspector {

std::function<void(const FieldEdits&)> pageChangeCallback(const PaneFormContext& context) {
  if (context.page == nullptr) return {};
  return [&state = context.state, pageId = context.page->id](const FieldEdits& edits) {
    state.updatePage(pageId, edits);
  };
}

std::function<void(const FieldEdits&)> objectChangeCallback(const PaneFormContext& context) {
  if (!context.object) return {};
  return [&state = context.state, objectId = context.object->id](const FieldEdits& edits) {
    state.updateObject(objectId, edits);
  };
}

}  // namespace orbisane::views::inspector
