// Adding, selecting, moving and updating the objects of the editing state.
#include <algorithm>
#include <cmath>

#include "core/Identifiers.h"
#include "document/EditorObjectRules.h"
#include "document/EditorShellPageState.h"
#include "models/ObjectEdits.h"
#include "models/ObjectTypeCatalogue.h"

namespace orbisane::document {

using editing::activeDesignSize;
using editing::effectiveSelectionIndexes;
using editing::indexOfObject;
using editing::keepOnPage;
using editing::keptOnPage;
using editing::movedTo;

namespace {

// In design pixels: 41 is 2.56 steps, rounds to 3 and snaps to 48.
constexpr double kGridStep = 16;

// A new object of the type at the centre point (design pixels), or centred on the page without one.
SmartObject newObject(const std::string& type, const std::string& pageId, DesignSize designSize,
                      const std::optional<QPointF>& centre) {
  const ObjectTypeDefaults& defaults = objectTypeDefaults(type);
  SmartObject object;
  object.id = newObjectId();
  object.pageId = pageId;
  object.type = type;
  object.label = defaults.label;
  // A full-canvas type takes the whole page, so centred without a given point it starts at 0, 0.
  object.objectWidth = defaults.fullCanvas ? designSize.width : defaults.width;
  object.objectHeight = defaults.fullCanvas ? designSize.height : defaults.height;
  const QPointF at = centre.value_or(QPointF(designSize.width / 2.0, designSize.height / 2.0));
  // From centre to top-left corner: 200 wide around 500 starts at 400. The result may be off the
  // grid or off the page; addObject corrects both.
  object.x = at.x() - object.objectWidth / 2;
  object.y = at.y() - object.objectHeight / 2;
  object.properties = defaults.newProperties(nowMicroseconds());
  return object;
}

}  // namespace

// ---- Adding ----------------------------------------------------------------------------------------

void EditorShellPageState::addObject(const std::string& type, std::optional<QPointF> designPoint) {
  const std::optional<editing::Placement> placement = editing::placementForNewObjects(*this);
  if (!placement) return;
  // Taken only once a placement exists, since a snapshot also clears the redo stack, and before
  // the list changes, so that undo brings back the list without the new object.
  pushUndoSnapshot();
  const DesignSize designSize = placement->designSize;
  SmartObject object = newObject(type, placement->pageId, designSize, designPoint);
  // Snapping comes before clamping, so staying on the page wins over the grid. With an 800 wide
  // page and a 100 wide object, 698 snaps to 704 and is then kept at 700, which is no grid point.
  const QPointF snapped(snapCoordinate(object.x), snapCoordinate(object.y));
  const QPointF kept = keptOnPage(object, snapped, designSize);
  object.x = kept.x();
  object.y = kept.y();
  // The id has to be read here, before the object is moved into the list below.
  selection.primary = object.id;
  selection.further.clear();
  objects.push_back(std::make_shared<const SmartObject>(std::move(object)));
  changed();
  saveNow();
}

// ---- Selection ---------------------------------------------------------------------------------

const SmartObject* EditorShellPageState::selectedObject() const {
  if (!selection.primary) return nullptr;
  // The primary object is looked up in the whole list, whatever page it stands on, unlike
  // effectiveSelectionIndexes, which keeps to the canvas page. An id that is no longer in the list
  // gives null.
  const std::optional<std::size_t> index = indexOfObject(objects, *selection.primary);
  return index ? objects[*index].get() : nullptr;
}

std::vector<std::string> EditorShellPageState::effectiveSelectedObjectIds() const {
  std::vector<std::string> ids;
  for (std::size_t index : effectiveSelectionIndexes(*this)) ids.push_back(objects[index]->id);
  return ids;
}

SmartObjectList EditorShellPageState::selectedObjectsInOrder() const {
  SmartObjectList selected;
  // Shares the object values with the list instead of copying them, so they outlive their removal
  // from it, as a cut needs.
  for (std::size_t index : effectiveSelectionIndexes(*this)) selected.push_back(objects[index]);
  return selected;
}

void EditorShellPageState::selectObject(const std::optional<std::string>& objectId) {
  selection.only(objectId);
  selectionChanged();
}

void EditorShellPageState::toggleMultiSelectObject(const std::string& objectId) {
  selection.toggle(objectId);
  selectionChanged();
}

void EditorShellPageState::selectGroup(const SmartObjectList& group) {
  // An empty group leaves the present selection as it is.
  if (group.empty()) return;
  selection.group(group);
  selectionChanged();
}

// ---- Moving ------------------------------------------------------------------------------------

double EditorShellPageState::snapCoordinate(double value) const {
  // std::round takes halves away from zero: 2.5 steps give 3, -2.5 give -3.
  return snapToGrid ? std::round(value / kGridStep) * kGridStep : value;
}

void EditorShellPageState::moveObject(const std::string& objectId, double x, double y, bool snap) {
  // Takes no undo snapshot: a caller that wants the move to be undoable pushes one first, as
  // nudgeSelectedObject does.
  const std::optional<std::size_t> index = indexOfObject(objects, objectId);
  if (!index) return;
  const std::optional<DesignSize> designSize = activeDesignSize(*this);
  const SmartObject& moving = *objects[*index];
  const QPointF wanted = snap ? QPointF(snapCoordinate(x), snapCoordinate(y)) : QPointF(x, y);
  // An object at x 10 sent to -30 stops at 0, so the rest of the group shifts by -10 and not by
  // -40.
  const QPointF target = keptOnPage(moving, wanted, designSize);
  // The group follows the moved object's displacement after its clamp; each member is kept on the
  // page by itself, so a group pushed against an edge loses its shape.
  const QPointF displacement = target - QPointF(moving.x, moving.y);

  const std::vector<std::size_t> group = effectiveSelectionIndexes(*this);
  // The others follow only when the moved object is itself part of a selection of two or more;
  // moving an unselected object leaves the selected ones in place.
  const bool groupMove = group.size() >= 2 && std::find(group.begin(), group.end(), *index) != group.end();
  // The displacement is worked out before this, as the list lets go of the old value here.
  // Replacing keeps every position, so the indexes in group stay right throughout the loop.
  objects.replace(*index, movedTo(moving, target));
  if (groupMove) {
    for (std::size_t member : group) {
      // The moved object already stands at its target; handling it again would apply the
      // displacement twice.
      if (member == *index) continue;
      const SmartObject& other = *objects[member];
      objects.replace(
          member, movedTo(other, keptOnPage(other, QPointF(other.x, other.y) + displacement, designSize)));
    }
  }
  changed();
  scheduleAutosave();
}

void EditorShellPageState::nudgeSelectedObject(double dx, double dy) {
  const SmartObject* primary = selectedObject();
  if (primary == nullptr) return;
  pushUndoSnapshot();
  // Unsnapped, because a small step would be rounded away: 32 plus 1 snaps back to 32. The id is
  // passed as a reference into the object being replaced, so moveObject must read it before its
  // first replace, as it does.
  moveObject(primary->id, primary->x + dx, primary->y + dy, false);
}

// ---- Updating ----------------------------------------------------------------------------------

void EditorShellPageState::updateObject(const std::string& objectId, const FieldEdits& edits) {
  const std::optional<std::size_t> index = indexOfObject(objects, objectId);
  if (!index) return;
  // The edits go into a new value, as the one in the list may be shared with snapshots.
  auto updated = std::make_shared<SmartObject>(withEdits(*objects[*index], edits));
  if (const std::optional<DesignSize> designSize = activeDesignSize(*this)) {
    // The size first, then the place with the new size and scale; the scale itself is not clamped.
    updated->objectWidth = std::clamp(updated->objectWidth, 1.0, static_cast<double>(designSize->width));
    updated->objectHeight = std::clamp(updated->objectHeight, 1.0, static_cast<double>(designSize->height));
    // Uses the drawn size: 400 wide at scale 1.5 covers 600, so on an 800 wide page x ends at 200
    // at most. A scale that makes the object larger than the page puts it at 0.
    updated->x = keepOnPage(updated->x, updated->objectWidth * updated->scale, designSize->width);
    updated->y = keepOnPage(updated->y, updated->objectHeight * updated->scale, designSize->height);
  }
  objects.replace(*index, std::move(updated));
  changed();
  // As with a move, saving is left to the autosave and the undo snapshot to the caller.
  scheduleAutosave();
}

void EditorShellPageState::simulateSwitchTap(const std::string& objectId) {
  const std::optional<std::size_t> index = indexOfObject(objects, objectId);
  if (!index) return;
  const Json* display = objects[*index]->property("imageDisplay");
  // A missing property, or any value other than "On image", counts as off, so the first tap then
  // switches on.
  const bool on = display != nullptr && *display == "On image";
  updateObject(objectId, {{"imageDisplay", on ? "Off image" : "On image"}});
}

}  // namespace orbisane::document
