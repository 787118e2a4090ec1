#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/SmartObject.h"

namespace orbisane::document {

// The objects the editor has selected: the primary one (its form is shown) and further ones in the
// order they were added, no id twice. Ids of objects that are gone are ignored by whoever reads them.
struct ObjectSelection {
  std::optional<std::string> primary;
  std::vector<std::string> further;

  // That object alone (none: nothing).
  void only(std::optional<std::string> id) {
    primary = std::move(id);
    further.clear();
  }
  void clear() { only(std::nullopt); }

  // A shift-tap: the primary leaves (the earliest further one takes over), a further one leaves, or
  // the object becomes the primary and the old primary a further one.
  void toggle(const std::string& id) {
    const auto inFurther = std::find(further.begin(), further.end(), id);
    if (primary == id) {
      primary.reset();
      if (!further.empty()) {
        primary = further.front();
        further.erase(further.begin());
      }
    } else if (inFurther != further.end()) {
      further.erase(inFurther);
    } else {
      if (primary) further.push_back(*primary);
      primary = id;
    }
  }

  // A group of objects: the last one is the primary, the others further ones in their order.
  void group(const SmartObjectList& objects) {
    if (objects.empty()) return;
    further.clear();
    for (std::size_t i = 0; i + 1 < objects.size(); ++i) further.push_back(objects[i]->id);
    primary = objects.back()->id;
  }
};

}  // namespace orbisane::document
