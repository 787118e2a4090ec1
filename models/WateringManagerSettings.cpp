/*
 * Builds the watering manager's deploy block and instantiates its record template.
 */
#include "models/WateringManagerSettings.h"

#include "models/TableRecordDefinitions.h"

namespace orbisane {

Json WateringManagerSettings::toDeployJson() const {
  Json block = fieldsJsonWithoutEnabled();
  // Counted from the list on each call, so it matches the current zones.
  block["numberOfZones"] = numberOfZones();
  return block;
}

template class TableRecord<WateringManagerSettings, UnknownKeys::KeptAfter>;

}  // namespace orbisane
