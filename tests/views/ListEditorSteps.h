#pragma once

// What the tests of the list editors share: the ids of a saved list and the cases of a removal.
#include <string>
#include <vector>

#include "core/Json.h"

namespace orbisane::testing {

// The "id" of every entry of a list as the project file holds it, in order.
std::vector<std::string> idsOf(const Json& list);

// A removal from a list editor: of `count` items, the one at `removed`; the ids left and the id then
// selected (nullptr: none).
struct ListRemovalCase {
  int count;
  int removed;
  std::vector<std::string> left;
  const char* selected;

  // Names the case in a failure's trace: "3 less 1".
  std::string trace() const;
};

}  // namespace orbisane::testing
