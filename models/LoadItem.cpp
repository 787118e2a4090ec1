#include "models/LoadItem.h"

#include <algorithm>

#include "core/Identifiers.h"
#include "models/TableRecordDefinitions.h"

namespace orbisane {

std::string newLoadItemId(const std::vector<LoadItem>& loads) {
  return makeIdentifierNotIn("load", [&](const std::string& id) {
    return std::any_of(loads.begin(), loads.end(), [&](const LoadItem& l) { return l.id == id; });
  });
}

LoadItem createLoadItem(const std::vector<LoadItem>& loads) {
  LoadItem load;
  load.id = newLoadItemId(loads);
  return load;
}

template class TableRecord<LoadItem, UnknownKeys::KeptAfter>;

}  // namespace orbisane
