// The arrange panel's actions on the selected objects of the canvas page: layer order, align,
// distribute and centring on the page. Each action that changes something is one undo step.
#include <algorithm>
#include <functional>

#include "document/EditorObjectRules.h"
#include "document/EditorShellPageState.h"

namespace orbisane::document {

namespace {

double drawnWidth(const SmartObject& object) { return object.objectWidth * object.scale; }
double drawnHeight(const SmartObject& object) { return object.objectHeight * object.scale; }
double centreX(const SmartObject& object) { return object.x + drawnWidth(object) / 2; }
double centreY(const SmartObject& object) { return object.y + drawnHeight(object) / 2; }

// The box around the subjects: L, R, T, B and the centres Cx, Cy.
struct ReferenceBox {
  double left;
  double right;
  double top;
  double bottom;
  double centreX() const { return left + (right - left) / 2; }
  double centreY() const { return top + (bottom - top) / 2; }
};

ReferenceBox boxAround(const std::vector<const SmartObject*>& subjects) {
  ReferenceBox box{subjects.front()->x, subjects.front()->x + drawnWidth(*subjects.front()),
                   subjects.front()->y, subjects.front()->y + drawnHeight(*subjects.front())};
  for (const SmartObject* object : subjects) {
    box.left = std::min(box.left, object->x);
    box.right = std::max(box.right, object->x + drawnWidth(*object));
    box.top = std::min(box.top, object->y);
    box.bottom = std::max(box.bottom, object->y + drawnHeight(*object));
  }
  return box;
}

// How far each subject moves, by its position among the subjects.
using Offsets = std::vector<QPointF>;

// Evenly spaced centres between the outermost ones along one axis; equal centres keep drawing order.
Offsets distributed(const std::vector<const SmartObject*>& subjects,
                    const std::function<double(const SmartObject&)>& centre, bool horizontal) {
  std::vector<std::size_t> order(subjects.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return centre(*subjects[a]) < centre(*subjects[b]); });
  const double first = centre(*subjects[order.front()]);
  const double last = centre(*subjects[order.back()]);
  const double step = (last - first) / static_cast<double>(subjects.size() - 1);
  Offsets offsets(subjects.size());
  for (std::size_t position = 0; position < order.size(); ++position) {
    const std::size_t subject = order[position];
    // The outermost centres stay exactly where they are.
    const double target = position + 1 == order.size() ? last : first + static_cast<double>(position) * step;
    const double shift = target - centre(*subjects[subject]);
    offsets[subject] = horizontal ? QPointF(shift, 0) : QPointF(0, shift);
  }
  return offsets;
}

// The offset of one subject for an align key; none for a key that aligns nothing.
std::optional<QPointF> alignOffset(const std::string& key, const SmartObject& object,
                                   const ReferenceBox& box) {
  if (key == "left") return QPointF(box.left - object.x, 0);
  if (key == "center") return QPointF(box.centreX() - drawnWidth(object) / 2 - object.x, 0);
  if (key == "right") return QPointF(box.right - drawnWidth(object) - object.x, 0);
  if (key == "top") return QPointF(0, box.top - object.y);
  if (key == "middle") return QPointF(0, box.centreY() - drawnHeight(object) / 2 - object.y);
  if (key == "bottom") return QPointF(0, box.bottom - drawnHeight(object) - object.y);
  return std::nullopt;
}

Offsets alignOffsets(const std::string& key, const std::vector<const SmartObject*>& subjects) {
  const ReferenceBox box = boxAround(subjects);
  Offsets offsets;
  for (const SmartObject* object : subjects)
    offsets.push_back(alignOffset(key, *object, box).value_or(QPointF()));
  return offsets;
}

bool isDistributeKey(const std::string& key) {
  return key == "distribute-horizontal" || key == "distribute-vertical";
}

// The new order of the page's objects (back to front) for a layer key.
std::vector<std::size_t> layerOrder(const std::string& key, const std::vector<bool>& selected) {
  const std::size_t count = selected.size();
  std::vector<std::size_t> order(count);
  for (std::size_t i = 0; i < count; ++i) order[i] = i;
  const auto isSelected = [&](std::size_t i) { return static_cast<bool>(selected[order[i]]); };
  if (key == "bring-front" || key == "send-back") {
    // The selected ones go last (in front) or first (behind), each part keeping its order.
    const bool toFront = key == "bring-front";
    std::stable_partition(order.begin(), order.end(), [&](std::size_t i) { return selected[i] != toFront; });
  } else if (key == "bring-forward") {
    for (std::size_t i = count - 1; i-- > 0;) {
      if (isSelected(i) && !isSelected(i + 1)) std::swap(order[i], order[i + 1]);
    }
  } else if (key == "send-backward") {
    for (std::size_t i = 1; i < count; ++i) {
      if (isSelected(i) && !isSelected(i - 1)) std::swap(order[i], order[i - 1]);
    }
  }
  return order;
}

// Moves each subject (by its position in the list) by its offset, kept on the page and never
// snapped. Only when something moves is it recorded and saved.
void moveSubjectsBy(EditorShellPageState& state, const std::vector<std::size_t>& indexes,
                    const Offsets& offsets) {
  const std::optional<DesignSize> designSize = editing::activeDesignSize(state);
  std::vector<std::pair<std::size_t, QPointF>> moves;
  for (std::size_t i = 0; i < indexes.size(); ++i) {
    const SmartObject& object = *state.objects[indexes[i]];
    const QPointF target = editing::keptOnPage(object, QPointF(object.x, object.y) + offsets[i], designSize);
    if (target.x() != object.x || target.y() != object.y) moves.emplace_back(indexes[i], target);
  }
  if (moves.empty()) return;
  state.pushUndoSnapshot();
  for (const auto& [index, target] : moves)
    state.objects.replace(index, editing::movedTo(*state.objects[index], target));
  state.changed();
  state.saveNow();
}

std::vector<const SmartObject*> objectsAt(const SmartObjectList& objects,
                                          const std::vector<std::size_t>& indexes) {
  std::vector<const SmartObject*> subjects;
  for (std::size_t index : indexes) subjects.push_back(objects[index].get());
  return subjects;
}

}  // namespace

void EditorShellPageState::handleArrangeAction(const std::string& key) {
  if (key == "bring-front" || key == "bring-forward" || key == "send-backward" || key == "send-back") {
    applyLayerAction(key);
  } else if (key == "canvas-center-horizontal" || key == "canvas-center-vertical") {
    centerSelectionOnCanvas(key == "canvas-center-horizontal");
  } else {
    applyArrangeAction(key);
  }
}

void EditorShellPageState::applyArrangeAction(const std::string& key) {
  if (activePanel() == nullptr || !editing::canvasPageId(*this)) return;
  const std::vector<std::size_t> indexes = editing::effectiveSelectionIndexes(*this);
  const std::size_t needed = isDistributeKey(key) ? 3 : 2;
  if (indexes.size() < needed) return;
  const std::vector<const SmartObject*> subjects = objectsAt(objects, indexes);

  Offsets offsets;
  if (key == "distribute-horizontal") {
    offsets = distributed(subjects, centreX, true);
  } else if (key == "distribute-vertical") {
    offsets = distributed(subjects, centreY, false);
  } else {
    offsets = alignOffsets(key, subjects);
  }
  moveSubjectsBy(*this, indexes, offsets);
}

void EditorShellPageState::centerSelectionOnCanvas(bool horizontal) {
  const PanelSpec* panel = activePanel();
  if (panel == nullptr || !editing::canvasPageId(*this)) return;
  const std::vector<std::size_t> indexes = editing::effectiveSelectionIndexes(*this);
  if (indexes.empty()) {
    showMessage("Select an object first.", 2000);
    return;
  }
  const std::vector<const SmartObject*> subjects = objectsAt(objects, indexes);
  const ReferenceBox box = boxAround(subjects);
  const DesignSize designSize = designSizeFor(*panel);
  const QPointF shift = horizontal ? QPointF(designSize.width / 2.0 - (box.left + box.right) / 2, 0)
                                   : QPointF(0, designSize.height / 2.0 - (box.top + box.bottom) / 2);
  moveSubjectsBy(*this, indexes, Offsets(indexes.size(), shift));
}

void EditorShellPageState::applyLayerAction(const std::string& key) {
  const std::optional<std::string> pageId = editing::canvasPageId(*this);
  const std::vector<std::size_t> selectedIndexes = editing::effectiveSelectionIndexes(*this);
  if (!pageId || selectedIndexes.empty()) {
    showMessage("Select an object first.", 2000);
    return;
  }
  // The page's objects keep their positions in the list, so objects of other pages between them stay put.
  std::vector<std::size_t> positions;
  std::vector<bool> selected;
  for (const std::size_t i : objects.positionsOn(*pageId)) {
    positions.push_back(i);
    selected.push_back(std::binary_search(selectedIndexes.begin(), selectedIndexes.end(), i));
  }
  const std::vector<std::size_t> order = layerOrder(key, selected);
  SmartObjectList pageObjects;
  for (std::size_t position : positions) pageObjects.push_back(objects[position]);

  pushUndoSnapshot();
  for (std::size_t i = 0; i < positions.size(); ++i) objects.replace(positions[i], pageObjects[order[i]]);
  changed();
  saveNow();
}

}  // namespace orbisane::document
