/*
 * Reads an action through its field table and then records whether the id was absent; writing also
 * runs the table first and then removes values that equal their defaults.
 */
#include "models/KnxAction.h"

#include "core/Identifiers.h"
#include "models/TableRecordDefinitions.h"

namespace orbisane {

std::string generateId() { return makeIdentifier("action"); }

KnxAction KnxAction::fromJson(const Json& map) {
  return TableRecord::fromJson(map).with(&KnxAction::idMadeOnRead, JsonFields(map).value("id") == nullptr);
}

Json KnxAction::toJson() const {
  Json map = TableRecord::toJson();
  if (name().empty()) map.erase("name");
  if (offset() == 0) map.erase("offset");
  return map;
}

template class TableRecord<KnxAction, UnknownKeys::KeptAfter>;

}  // namespace orbisane
