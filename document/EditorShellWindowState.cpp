// The parts of the editing state that belong to the window: the splitter and going to an object.
#include <algorithm>

#include "document/EditorShellPageState.h"

namespace orbisane::document {

void EditorShellPageState::dragSplitter(double dx, double windowWidth) {
  constexpr double kMinimumWidth = 320;
  constexpr double kCanvasReserve = 400;
  // Dragging to the left widens the inspector; the canvas keeps at least 400 pixels.
  rightPanelWidth =
      std::clamp(rightPanelWidth - dx, kMinimumWidth, std::max(kMinimumWidth, windowWidth - kCanvasReserve));
  changed();
}

bool EditorShellPageState::handleObjectSelectedFromTree(const std::string& objectId) {
  const SmartObject* object = objects.find(objectId);
  if (object == nullptr) return false;
  const std::string pageId = object->pageId;
  const auto page =
      std::find_if(pages.begin(), pages.end(), [&](const PageSpec& p) { return p.id() == pageId; });
  selection.primary = objectId;
  if (page != pages.end()) {
    activePanelId = page->panelId();
    activePageId = page->id();
  }
  changed();
  return true;
}

}  // namespace orbisane::document
