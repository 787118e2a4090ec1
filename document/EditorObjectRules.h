#pragma once

// Rules that the page and object operations of the editing state share: which page the canvas
// shows, the page's design size, keeping objects on the page, and replacing objects in the list.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include <QPointF>

#include "document/EditorShellPageState.h"

namespace orbisane::document::editing {

// The page the canvas shows: the active page, else the active panel; none without either.
std::optional<std::string> canvasPageId(const EditorShellPageState& state);

// Where new objects go: the canvas page and the active panel's design size.
struct Placement {
  std::string pageId;
  DesignSize designSize;
};

// The placement of new objects, or none after telling the user why there is none (no panel, or no
// page to place objects on).
std::optional<Placement> placementForNewObjects(EditorShellPageState& state);

// The design size of the active panel; none without an active panel.
std::optional<DesignSize> activeDesignSize(const EditorShellPageState& state);

// A top-left coordinate kept on the page: within [0, max(page extent - drawn extent, 0)], so an
// object larger than the page stands at 0.
double keepOnPage(double coordinate, double drawnExtent, double pageExtent);

// The top-left corner of an object kept on the page (unchanged without a design size).
QPointF keptOnPage(const SmartObject& object, QPointF topLeft, const std::optional<DesignSize>& designSize);

// The object at another place; every other field, the properties included, stays.
SmartObjectPtr movedTo(const SmartObject& object, QPointF topLeft);

// The position in the list of the first object with this id; none when there is none.
std::optional<std::size_t> indexOfObject(const ObjectList& objects, const std::string& objectId);

// The positions in the object list of the selected objects on the canvas page, in list order.
std::vector<std::size_t> effectiveSelectionIndexes(const EditorShellPageState& state);

}  // namespace orbisane::document::editing
