#include "models/WateringManagerSettings.h"

namespace orbisane {

Json WateringManagerSettings::toDeployJson() const {
  Json block = fieldsJsonWithoutEnabled();
  block["numberOfZones"] = numberOfZones();
  return block;
}

}  // namespace orbisane
