/*
 * Holds the list operations behind the display sensors block. Adding a display returns a changed
 * copy and leaves this record as it was, while deploying filters the list through isUsable and
 * then has each remaining display write itself.
 */
#include "models/DisplaySensorsSettings.h"

#include <algorithm>

#include "models/ListNumbering.h"
#include "models/TableRecordDefinitions.h"

namespace orbisane {

std::vector<DisplaySensorMapping> DisplaySensorsSettings::usableDisplays() const {
  std::vector<DisplaySensorMapping> usable;
  std::copy_if(displays().begin(), displays().end(), std::back_inserter(usable),
               [](const DisplaySensorMapping& display) { return display.isUsable(); });
  return usable;
}

DisplaySensorsSettings DisplaySensorsSettings::withNewDisplay(const std::vector<std::string>& userIds) const {
  const std::vector<std::string> taken = textsOf(displays(), &DisplaySensorMapping::userId);
  // With users a, b and c and displays holding a and c, this finds b.
  const auto user = std::find_if(userIds.begin(), userIds.end(), [&](const std::string& id) {
    return std::find(taken.begin(), taken.end(), id) == taken.end();
  });
  std::vector<DisplaySensorMapping> next = displays();
  // The new display has no addresses yet, so isUsable keeps it out of the deployed block until one
  // is entered.
  next.push_back(
      DisplaySensorMapping()
          .with(&DisplaySensorMapping::id,
                idNotAmong(textsOf(displays(), &DisplaySensorMapping::id), newDisplaySensorMappingId))
          .with(&DisplaySensorMapping::userId, user == userIds.end() ? std::string() : *user));
  return with(&DisplaySensorsSettings::displays, std::move(next));
}

Json DisplaySensorsSettings::toDeployJson() const {
  Json list = Json::array();
  // With no usable display the list stays an empty array, so "displays" is still written.
  for (const DisplaySensorMapping& display : usableDisplays()) list.push_back(display.toDeployJson());
  return Json{{"label", label()}, {"displays", list}};
}

template class TableRecord<DisplaySensorsSettings, UnknownKeys::KeptAfter>;

}  // namespace orbisane
