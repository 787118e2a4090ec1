/*
 * Makes new irrigation zones and their ids; adding a zone to the list is left to the caller.
 */
#include "models/WateringZone.h"

#include <algorithm>

#include "core/Identifiers.h"
#include "models/TableRecordDefinitions.h"

namespace orbisane {

std::string newWateringZoneId(const std::vector<WateringZone>& zones) {
  return makeIdentifierNotIn("zone", [&](const std::string& id) {
    return std::any_of(zones.begin(), zones.end(), [&](const WateringZone& z) { return z.id() == id; });
  });
}

// The index feeds only the name and the list guards only the id, so two zones may both be called
// "Zone-3".
WateringZone createWateringZone(int index, const std::vector<WateringZone>& zones) {
  return WateringZone{}
      .with(&WateringZone::id, newWateringZoneId(zones))
      .with(&WateringZone::name, "Zone-" + std::to_string(index + 1));
}

template class TableRecord<WateringZone, UnknownKeys::KeptAfter>;

}  // namespace orbisane
