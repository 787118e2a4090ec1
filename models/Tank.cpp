/*
 * Computes a tank's volume and creates new tanks with an unused id.
 */
#include "models/Tank.h"

#include <algorithm>
#include <cmath>

#include "core/Identifiers.h"
#include "models/TableRecordDefinitions.h"
#include "utils/Numbers.h"

namespace orbisane {

// The factor turns cubic metres into litres: the default 1 × 1 × 2 m gives 2000.
double Tank::capacityLitres() const { return std::round(lengthM() * widthM() * heightM() * 1000.0); }

std::string Tank::capacityText() const { return shortestNumberText(capacityLitres()); }

std::string newTankId(const std::vector<Tank>& tanks) {
  return makeIdentifierNotIn("tank", [&](const std::string& id) {
    return std::any_of(tanks.begin(), tanks.end(), [&](const Tank& t) { return t.id() == id; });
  });
}

Tank createTank(int index, const std::vector<Tank>& tanks) {
  // Only the id is checked against the tanks; the name comes from the index alone, so it may
  // repeat an existing one.
  return Tank{}.with(&Tank::id, newTankId(tanks)).with(&Tank::name, "Tank-" + std::to_string(index + 1));
}

template class TableRecord<Tank, UnknownKeys::KeptAfter>;

}  // namespace orbisane
