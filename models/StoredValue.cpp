/*
 * Makes new stored values and instantiates their record template.
 */
#include "models/StoredValue.h"

#include "core/Identifiers.h"
#include "models/ListNumbering.h"
#include "models/TableRecordDefinitions.h"

namespace orbisane {

std::string newStoredValueId() { return makeIdentifier("stored-value"); }

StoredValue createStoredValue(const std::vector<StoredValue>& existing) {
  // Only the id is set: the group address stays empty and new values share one default name, so
  // the id alone tells them apart.
  return StoredValue().with(&StoredValue::id,
                            idNotAmong(textsOf(existing, &StoredValue::id), newStoredValueId));
}

template class TableRecord<StoredValue, UnknownKeys::KeptAfter>;

}  // namespace orbisane
