/*
 * Decides which displays are complete enough to deploy and writes their deployed form, trimming in
 * both so that an address of only spaces counts as empty.
 */
#include "models/DisplaySensorMapping.h"

#include "core/Identifiers.h"
#include "models/TableRecordDefinitions.h"
#include "utils/Text.h"

namespace orbisane {

std::string newDisplaySensorMappingId() { return makeIdentifier("display"); }

bool DisplaySensorMapping::isUsable() const {
  // User "u1" with only a humidity address passes; both addresses without a user do not.
  return !text::trim(userId()).empty() &&
         (!text::trim(temperatureGroupAddress()).empty() || !text::trim(humidityGroupAddress()).empty());
}

Json DisplaySensorMapping::toDeployJson() const {
  return Json{{"userId", text::trim(userId())},
              {"temperatureGroupAddress", text::trim(temperatureGroupAddress())},
              {"humidityGroupAddress", text::trim(humidityGroupAddress())}};
}

template class TableRecord<DisplaySensorMapping, UnknownKeys::KeptAfter>;

}  // namespace orbisane
