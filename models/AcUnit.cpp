/*
 * Turns a unit's group and number into a display address and a flat position, and makes new units
 * whose ids are not yet in a given list.
 */
#include "models/AcUnit.h"

#include <algorithm>
#include <cstdio>

#include "core/Identifiers.h"
#include "models/TableRecordDefinitions.h"

namespace orbisane {

std::string AcUnit::address() const {
  char unit[8];
  std::snprintf(unit, sizeof unit, "%02d", unitInGroup());
  return std::to_string(group()) + "-" + unit;
}

int AcUnit::flatIndex() const {
  // Group 2, unit 5 gives (2 - 1) * 16 + 5 = 21.
  return (std::clamp(group(), 1, 4) - 1) * 16 + std::clamp(unitInGroup(), 0, 15);
}

std::string newAcUnitId(const std::vector<AcUnit>& units) {
  return makeIdentifierNotIn("ac-unit", [&](const std::string& id) {
    return std::any_of(units.begin(), units.end(), [&](const AcUnit& u) { return u.id() == id; });
  });
}

// Index 20 gives "AC Unit-21" in group 2 as unit 4, so flatIndex() returns 20 again.
AcUnit createAcUnit(int index, const std::vector<AcUnit>& units) {
  return AcUnit{}
      .with(&AcUnit::id, newAcUnitId(units))
      .with(&AcUnit::name, "AC Unit-" + std::to_string(index + 1))
      .with(&AcUnit::group, index / 16 + 1)
      .with(&AcUnit::unitInGroup, index % 16);
}

template class TableRecord<AcUnit, UnknownKeys::KeptAfter>;

}  // namespace orbisane
