/*
 * Collects the ids of a JSON list in its order, duplicates included, and renders a removal case as
 * text.
 */
#include "views/ListEditorSteps.h"

namespace orbisane::testing {

std::vector<std::string> idsOf(const Json& list) {
  std::vector<std::string> ids;
  for (const Json& entry : list) ids.push_back(entry["id"].get<std::string>());
  return ids;
}

std::string ListRemovalCase::trace() const {
  return std::to_string(count) + " less " + std::to_string(removed);
}

}  // namespace orbisane::testing
