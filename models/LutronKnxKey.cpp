#include "models/LutronKnxKey.h"

#include "models/TableRecordDefinitions.h"

#include <algorithm>

namespace orbisane {

namespace {
// The value when it is one of the table's, else the table's first.
template <class Table>
std::string knownOrFirst(const Table& table, const std::string& value) {
  const bool known =
      std::any_of(table.begin(), table.end(), [&](const auto& row) { return row.first == value; });
  return known ? value : std::string(table.front().first);
}
}  // namespace

LutronKnxKey LutronKnxKey::fromJson(const Json& map) {
  const LutronKnxKey key = TableRecord::fromJson(map);
  return key.with(&LutronKnxKey::function, knownOrFirst(kLutronKeyFunctions, key.function()))
      .with(&LutronKnxKey::led, knownOrFirst(kLutronKeyLeds, key.led()));
}

template class TableRecord<LutronKnxKey, UnknownKeys::KeptAfter>;

}  // namespace orbisane
