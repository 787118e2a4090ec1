#pragma once

#include <cstddef>
#include <utility>

#include "core/SmartObject.h"

namespace orbisane::document {

// The editor's own clipboard: the objects that copy or cut took, as they were and in drawing order,
// and whether a cut took them. A copy may be pasted again and again; a cut is pasted once, and the
// toolbar's paste keeps the labels of a cut.
class ObjectClipboard {
 public:
  const SmartObjectList& objects() const { return objects_; }
  bool empty() const { return objects_.empty(); }
  std::size_t size() const { return objects_.size(); }
  const SmartObjectPtr& operator[](std::size_t index) const { return objects_[index]; }
  bool fromCut() const { return fromCut_; }

  void holdCopy(SmartObjectList objects) { hold(std::move(objects), false); }
  void holdCut(SmartObjectList objects) { hold(std::move(objects), true); }
  // After a paste of what it holds: a cut is gone, a copy stays.
  void pasted() {
    if (fromCut_) clear();
  }
  void clear() { hold({}, false); }

 private:
  void hold(SmartObjectList objects, bool fromCut) {
    objects_ = std::move(objects);
    fromCut_ = fromCut;
  }

  SmartObjectList objects_;
  bool fromCut_ = false;
};

}  // namespace orbisane::document
