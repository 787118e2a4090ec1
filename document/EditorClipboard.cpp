// The editor's own clipboard, duplicating and deleting the selected objects.
#include <algorithm>
#include <charconv>
#include <unordered_set>

#include "core/Identifiers.h"
#include "document/EditorObjectRules.h"
#include "document/EditorShellPageState.h"
#include "utils/Text.h"

namespace orbisane::document {

using editing::activeDesignSize;
using editing::keepOnPage;

namespace {

// Pastes and duplicates land one grid step (or a fixed step without the grid) below and right of
// where the objects stood.
double pasteStep(bool snapToGrid) { return snapToGrid ? 32 : 24; }

bool isAsciiDigit(char c) { return c >= '0' && c <= '9'; }

// The label without one trailing "_" and ASCII digits ("Kitchen_12" gives "Kitchen").
std::string_view withoutNumberSuffix(std::string_view label) {
  std::size_t digitsStart = label.size();
  while (digitsStart > 0 && isAsciiDigit(label[digitsStart - 1])) --digitsStart;
  if (digitsStart == label.size() || digitsStart == 0 || label[digitsStart - 1] != '_') return label;
  return label.substr(0, digitsStart - 1);
}

// What a new label is numbered from: the trimmed label ("Object" when blank) without its number
// suffix, or the whole trimmed label when nothing else would be left ("_7").
std::string stemOf(const std::string& label) {
  std::string text = text::trim(label);
  if (text.empty()) text = "Object";
  const std::string_view base = withoutNumberSuffix(text);
  return std::string(base.empty() ? std::string_view(text) : base);
}

bool isAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// True when the ASCII text, lower-cased, equals the lower-cased text.
bool equalsLowerCasedAscii(std::string_view ascii, std::string_view lowerCased) {
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  return ascii.size() == lowerCased.size() && std::equal(ascii.begin(), ascii.end(), lowerCased.begin(),
                                                         [&](char a, char b) { return lower(a) == b; });
}

// A numbered label as labels are compared (trimmed; its stem still to be lower-cased).
struct NumberedLabel {
  std::string_view stem;
  std::size_t number;
};

// "<stem>_<n>" with n written as numbered labels write it (no leading zero), or none. The label is
// trimmed first; storage keeps the trimmed text when trimming changed it.
std::optional<NumberedLabel> splitNumberedLabel(std::string_view label, std::string& storage) {
  // A printable ASCII character at each end: nothing to trim (the common case, checked cheaply).
  const auto printableAscii = [](char c) { return c > ' ' && c < 0x7F; };
  if (!label.empty() && !(printableAscii(label.front()) && printableAscii(label.back()))) {
    storage = text::trim(label);
    label = storage;
  }
  std::size_t digitsStart = label.size();
  while (digitsStart > 0 && isAsciiDigit(label[digitsStart - 1])) --digitsStart;
  const std::size_t digits = label.size() - digitsStart;
  if (digits == 0 || digits > 9 || label[digitsStart] == '0' || digitsStart == 0 ||
      label[digitsStart - 1] != '_') {
    return std::nullopt;
  }
  std::size_t number = 0;
  std::from_chars(label.data() + digitsStart, label.data() + label.size(), number);
  return NumberedLabel{label.substr(0, digitsStart - 1), number};
}

// The numbers that labels already take, for the stems of the labels to be numbered. A label is taken
// when an object anywhere in the project or an earlier label of the same batch has it, compared
// trimmed and regardless of case ("Lamp_2" and " LAMP_3 " take 2 and 3 of "lamp").
class TakenNumbers {
 public:
  // batchSize: how many labels will be added besides those of the objects.
  TakenNumbers(const SmartObjectList& objects, const std::vector<std::string>& labelsToNumber,
               std::size_t batchSize)
      // The first free number is at most the count of all labels plus one: larger ones never matter.
      : limit_(objects.size() + batchSize + 1) {
    for (const std::string& label : labelsToNumber) {
      const std::string stem = text::toLowerCase(stemOf(label));
      if (!numbersOf(stem)) stems_.push_back({stem, std::vector<bool>(limit_ + 1), 1});
    }
    for (const SmartObjectPtr& object : objects) add(object->label);
  }

  void add(std::string_view label) {
    const std::optional<NumberedLabel> numbered = splitNumberedLabel(label, storage_);
    if (!numbered || numbered->number > limit_) return;
    // Labels are mostly ASCII: those are compared without making a lower-cased copy.
    const bool ascii = isAscii(numbered->stem);
    const std::string lowerCased = ascii ? std::string() : text::toLowerCase(numbered->stem);
    for (Stem& stem : stems_) {
      const bool same =
          ascii ? equalsLowerCasedAscii(numbered->stem, stem.lowerCased) : lowerCased == stem.lowerCased;
      if (same) stem.taken[numbered->number] = true;
    }
  }

  // "<stem>_<n>" with the first n that is not taken. The label has to be one of the constructor's.
  std::string numbered(const std::string& label) {
    const std::string stem = stemOf(label);
    Stem& numbers = *numbersOf(text::toLowerCase(stem));
    // Numbers are only ever taken, never given back: the search goes on from the last one found.
    while (numbers.taken[numbers.next]) ++numbers.next;
    return stem + "_" + std::to_string(numbers.next);
  }

 private:
  struct Stem {
    std::string lowerCased;
    std::vector<bool> taken;  // by number, up to the limit
    std::size_t next;
  };

  Stem* numbersOf(const std::string& lowerCasedStem) {
    const auto found = std::find_if(stems_.begin(), stems_.end(),
                                    [&](const Stem& stem) { return stem.lowerCased == lowerCasedStem; });
    return found == stems_.end() ? nullptr : &*found;
  }

  std::size_t limit_;
  std::vector<Stem> stems_;  // of the labels to number; a few at most
  std::string storage_;
};

struct GroupBox {
  double left;
  double top;
  double right;
  double bottom;
};

GroupBox boxAround(const SmartObjectList& objects) {
  GroupBox box{objects.front()->x, objects.front()->y, objects.front()->x, objects.front()->y};
  for (const SmartObjectPtr& object : objects) {
    box.left = std::min(box.left, object->x);
    box.top = std::min(box.top, object->y);
    box.right = std::max(box.right, object->x + object->objectWidth * object->scale);
    box.bottom = std::max(box.bottom, object->y + object->objectHeight * object->scale);
  }
  return box;
}

void removeObjectsWithIds(ObjectList& objects, const std::vector<std::string>& ids) {
  const std::unordered_set<std::string_view> gone(ids.begin(), ids.end());
  objects.eraseIf([&](const SmartObject& object) { return gone.contains(object.id); });
}

std::vector<std::string> labelsOf(const SmartObjectList& objects) {
  std::vector<std::string> labels;
  for (const SmartObjectPtr& object : objects) labels.push_back(object->label);
  return labels;
}

std::vector<std::string> idsOf(const SmartObjectList& objects) {
  std::vector<std::string> ids;
  for (const SmartObjectPtr& object : objects) ids.push_back(object->id);
  return ids;
}

}  // namespace

// ---- The shared routines -----------------------------------------------------------------------

QPointF EditorShellPageState::groupTopLeft(const SmartObjectList& objects) {
  const GroupBox box = boxAround(objects);
  return {box.left, box.top};
}

SmartObjectList EditorShellPageState::cloneObjectGroup(const SmartObjectList& group,
                                                       std::optional<DesignSize> designSize,
                                                       const std::string& pageId, bool newLabels,
                                                       QPointF target) {
  if (group.empty()) return {};
  // Only the group as a whole is snapped and kept on the page; it keeps its layout.
  const GroupBox box = boxAround(group);
  double x0 = snapCoordinate(target.x());
  double y0 = snapCoordinate(target.y());
  if (designSize) {
    x0 = keepOnPage(x0, box.right - box.left, designSize->width);
    y0 = keepOnPage(y0, box.bottom - box.top, designSize->height);
  }
  std::optional<TakenNumbers> taken;
  if (newLabels) taken.emplace(objects, labelsOf(group), group.size());
  SmartObjectList copies;
  copies.reserve(group.size());
  for (const SmartObjectPtr& original : group) {
    auto copy = std::make_shared<SmartObject>(*original);  // shares the properties map
    if (taken) {
      copy->label = taken->numbered(original->label);
      taken->add(copy->label);
    }
    copy->id = newObjectId();
    copy->pageId = pageId;
    copy->x = original->x - box.left + x0;
    copy->y = original->y - box.top + y0;
    copies.push_back(std::move(copy));
  }
  return copies;
}

std::string EditorShellPageState::buildPastedLabel(const std::string& label,
                                                   const std::vector<std::string>& batchLabels) const {
  TakenNumbers taken(objects, {label}, batchLabels.size());
  for (const std::string& given : batchLabels) taken.add(given);
  return taken.numbered(label);
}

// ---- Clipboard ---------------------------------------------------------------------------------

void EditorShellPageState::copySelectedObject() {
  SmartObjectList selected = selectedObjectsInOrder();
  if (selected.empty()) {
    showMessage("Select an object to copy.", 2000);
    return;
  }
  const std::size_t count = selected.size();
  clipboard.holdCopy(std::move(selected));
  changed();
  showMessage(objectCountText(count, "copied"), 1000);
}

void EditorShellPageState::cutSelectedObject() {
  SmartObjectList selected = selectedObjectsInOrder();
  if (selected.empty()) {
    showMessage("Select an object to cut.", 2000);
    return;
  }
  pushUndoSnapshot();
  const std::size_t count = selected.size();
  removeObjectsWithIds(objects, idsOf(selected));
  clipboard.holdCut(std::move(selected));
  selection.clear();
  changed();
  saveNowAndTell(objectCountText(count, "cut"), 1000);
}

void EditorShellPageState::pasteObject(std::optional<QPointF> designPoint, bool newLabels) {
  if (clipboard.empty()) {
    showMessage("Nothing to paste.", 2000);
    return;
  }
  const std::optional<editing::Placement> placement = editing::placementForNewObjects(*this);
  if (!placement) return;
  const DesignSize designSize = placement->designSize;
  std::optional<QPointF> target = designPoint;
  if (!target) {
    const double step = pasteStep(snapToGrid);
    target = groupTopLeft(clipboard.objects()) + QPointF(step, step);
  }
  const SmartObjectList copies =
      cloneObjectGroup(clipboard.objects(), designSize, placement->pageId, newLabels, *target);

  pushUndoSnapshot();
  objects.append(copies);
  selection.group(copies);
  clipboard.pasted();
  changed();
  saveNowAndTell(objectCountText(copies.size(), "pasted"), 1000);
}

void EditorShellPageState::duplicateSelectedObject() {
  const SmartObjectList selected = selectedObjectsInOrder();
  if (selected.empty()) {
    showMessage("Select an object to duplicate.", 2000);
    return;
  }
  if (!hasPageToPlaceObjects()) return;
  const double step = pasteStep(snapToGrid);
  const QPointF target = groupTopLeft(selected) + QPointF(step, step);
  const SmartObjectList copies =
      cloneObjectGroup(selected, activeDesignSize(*this), selected.front()->pageId, true, target);

  pushUndoSnapshot();
  objects.append(copies);
  selection.group(copies);
  changed();
  saveNowAndTell(objectCountText(copies.size(), "duplicated"), 1000);
}

void EditorShellPageState::removeSelectedObject() {
  const std::vector<std::string> ids = effectiveSelectedObjectIds();
  if (ids.empty()) return;
  pushUndoSnapshot();
  removeObjectsWithIds(objects, ids);
  selection.clear();
  changed();
  saveNow();
}

}  // namespace orbisane::document
