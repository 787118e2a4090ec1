/*
 * Makes ids and default records for managed loads: createLoadItem takes its id from newLoadItemId,
 * whose predicate rejects a candidate that one of the given loads already has.
 */
#include "models/LoadItem.h"

#include <algorithm>

#include "core/Identifiers.h"
#include "models/TableRecordDefinitions.h"

namespace orbisane {

std::string newLoadItemId(const std::vector<LoadItem>& loads) {
  return makeIdentifierNotIn("load", [&](const std::string& id) {
    return std::any_of(loads.begin(), loads.end(), [&](const LoadItem& l) { return l.id() == id; });
  });
}

LoadItem createLoadItem(const std::vector<LoadItem>& loads) {
  return LoadItem{}.with(&LoadItem::id, newLoadItemId(loads));
}

template class TableRecord<LoadItem, UnknownKeys::KeptAfter>;

}  // namespace orbisane
