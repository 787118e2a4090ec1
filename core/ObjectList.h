#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/SmartObject.h"

namespace orbisane {

// The ordered list of every object of the project (list order is drawing order), kept together with
// where each object stands: the position of each id and the positions of each page's objects. Finding
// an object by its id or the objects of a page then costs the same in a project of any size.
//
// Cost of each step (n objects, k of them on a page):
// - indexOf, find: O(1) expected (one hash of the id);
// - positionsOn: O(1) expected, giving the page's k positions in list order;
// - replace with an object of the same id and page (every edit, move and retitle): O(1) expected;
// - push_back: O(1) amortised;
// - every other change (insert, erase, reorder, a whole new list, a replace that changes an id or a
//   page): O(n), the positions being written again once, at the next look-up.
// Reading is as a vector's (size, [], iteration, conversion to SmartObjectList); every change goes
// through the operations below, so the positions can never disagree with the list.
class ObjectList {
 public:
  ObjectList() = default;
  ObjectList(SmartObjectList objects);  // NOLINT(google-explicit-constructor): a list is an ObjectList
  ObjectList(const ObjectList& other);
  ObjectList& operator=(const ObjectList& other);
  ObjectList(ObjectList&& other) noexcept;
  ObjectList& operator=(ObjectList&& other) noexcept;
  ObjectList& operator=(SmartObjectList objects);

  // ---- Reading, as the list itself
  const SmartObjectList& list() const { return objects_; }
  operator const SmartObjectList&() const { return objects_; }  // NOLINT(google-explicit-constructor)
  std::size_t size() const { return objects_.size(); }
  bool empty() const { return objects_.empty(); }
  const SmartObjectPtr& operator[](std::size_t index) const { return objects_[index]; }
  const SmartObjectPtr& front() const { return objects_.front(); }
  const SmartObjectPtr& back() const { return objects_.back(); }
  SmartObjectList::const_iterator begin() const { return objects_.begin(); }
  SmartObjectList::const_iterator end() const { return objects_.end(); }
  bool operator==(const ObjectList& other) const { return objects_ == other.objects_; }
  bool operator==(const SmartObjectList& other) const { return objects_ == other; }

  // ---- Finding
  // The position of the first object with this id; none when there is none.
  std::optional<std::size_t> indexOf(std::string_view id) const;
  // The first object with this id, or nullptr.
  const SmartObject* find(std::string_view id) const;
  // The positions of the objects whose pageId is this id, in list order (empty when none).
  const std::vector<std::size_t>& positionsOn(std::string_view pageId) const;

  // ---- Changing
  // The object at that position becomes this one.
  void replace(std::size_t index, SmartObjectPtr object);
  void push_back(SmartObjectPtr object);
  // Appends the objects in their order.
  void append(const SmartObjectList& objects);
  // Removes every object the predicate holds for; gives how many went.
  std::size_t eraseIf(const std::function<bool(const SmartObject&)>& remove);
  void clear();

 private:
  struct Positions {
    std::unordered_map<std::string_view, std::size_t> byId;  // keys view the listed objects' ids
    std::unordered_map<std::string, std::vector<std::size_t>> byPage;
  };
  // The positions, written again from the list when a change left them behind.
  const Positions& positions() const;
  void invalidate() { stale_ = true; }
  // Notes the object at the list's end in the positions (when they are up to date).
  void noteAppended();

  SmartObjectList objects_;
  mutable Positions positions_;
  mutable bool stale_ = true;
};

}  // namespace orbisane
