/*
 * Keeps an ordered list of shared objects beside a cache of their positions by id and by page.
 * Look-ups go through positions(), which rebuilds the cache when stale_ is set. A change either
 * updates the cache in place (an append, a replace with the same id and page) or sets stale_. The
 * id keys view strings inside the listed objects, so the cache may be read only while it matches
 * the list.
 */
#include "core/ObjectList.h"

#include <algorithm>
#include <utility>

namespace orbisane {

ObjectList::ObjectList(SmartObjectList objects) : objects_(std::move(objects)) {}

// A copy writes its own positions when it is first asked: its keys must view its own objects.
ObjectList::ObjectList(const ObjectList& other) : objects_(other.objects_) {}

ObjectList& ObjectList::operator=(const ObjectList& other) {
  // Goes through the assignment from a plain list, which copies the pointers and marks the
  // positions stale.
  if (this != &other) *this = other.objects_;
  return *this;
}

// The moved positions view the same objects, which move with the list.
ObjectList::ObjectList(ObjectList&& other) noexcept
    : objects_(std::move(other.objects_)), positions_(std::move(other.positions_)), stale_(other.stale_) {
  // A moved-from container may hold anything, so the source is emptied and marked stale, and stays
  // usable as an empty list.
  other.objects_.clear();
  other.invalidate();
}

ObjectList& ObjectList::operator=(ObjectList&& other) noexcept {
  // Without this check a self-move would go on to clear the list's own objects.
  if (this == &other) return *this;
  objects_ = std::move(other.objects_);
  positions_ = std::move(other.positions_);
  stale_ = other.stale_;
  other.objects_.clear();
  other.invalidate();
  return *this;
}

ObjectList& ObjectList::operator=(SmartObjectList objects) {
  objects_ = std::move(objects);
  invalidate();
  return *this;
}

const ObjectList::Positions& ObjectList::positions() const {
  if (!stale_) return positions_;
  positions_.byId.clear();
  positions_.byPage.clear();
  positions_.byId.reserve(objects_.size());
  for (std::size_t i = 0; i < objects_.size(); ++i) {
    const SmartObject& object = *objects_[i];
    positions_.byId.try_emplace(object.id, i);  // the first of equal ids counts
    positions_.byPage[object.pageId].push_back(i);
  }
  stale_ = false;
  return positions_;
}

std::optional<std::size_t> ObjectList::indexOf(std::string_view id) const {
  const auto& byId = positions().byId;
  const auto found = byId.find(id);
  if (found == byId.end()) return std::nullopt;
  return found->second;
}

const SmartObject* ObjectList::find(std::string_view id) const {
  const std::optional<std::size_t> index = indexOf(id);
  return index ? objects_[*index].get() : nullptr;
}

// The reference must not be kept across a change to the list, because a rebuild clears these
// vectors.
const std::vector<std::size_t>& ObjectList::positionsOn(std::string_view pageId) const {
  static const std::vector<std::size_t> none;
  const auto& byPage = positions().byPage;
  const auto found = byPage.find(std::string(pageId));
  return found == byPage.end() ? none : found->second;
}

void ObjectList::replace(std::size_t index, SmartObjectPtr object) {
  const SmartObject& was = *objects_[index];
  if (stale_ || was.id != object->id || was.pageId != object->pageId) {
    objects_[index] = std::move(object);
    invalidate();
    return;
  }
  // Same id and page: only the id's key has to view the new object's id, when this one counts.
  auto node = positions_.byId.extract(was.id);
  // With equal ids at 2 and 5 the entry holds 2, so replacing 5 puts the node back with its key
  // still viewing object 2.
  if (!node.empty() && node.mapped() == index) node.key() = object->id;
  objects_[index] = std::move(object);
  if (!node.empty()) positions_.byId.insert(std::move(node));
}

void ObjectList::push_back(SmartObjectPtr object) {
  objects_.push_back(std::move(object));
  noteAppended();
}

void ObjectList::append(const SmartObjectList& objects) {
  objects_.reserve(objects_.size() + objects.size());
  for (const SmartObjectPtr& object : objects) {
    objects_.push_back(object);
    noteAppended();
  }
}

void ObjectList::noteAppended() {
  // A stale cache is left alone, as the next look-up reads the new object with the rest.
  if (stale_) return;
  const std::size_t index = objects_.size() - 1;
  const SmartObject& object = *objects_[index];
  // An earlier object with the same id keeps its entry, as in positions().
  positions_.byId.try_emplace(object.id, index);
  positions_.byPage[object.pageId].push_back(index);
}

std::size_t ObjectList::eraseIf(const std::function<bool(const SmartObject&)>& remove) {
  const std::size_t removed =
      std::erase_if(objects_, [&](const SmartObjectPtr& object) { return remove(*object); });
  // When nothing went, the positions still hold.
  if (removed > 0) invalidate();
  return removed;
}

void ObjectList::clear() {
  objects_.clear();
  invalidate();
}

}  // namespace orbisane
