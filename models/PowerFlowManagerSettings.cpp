/*
 * Supplies the default dashboard lists and reads the settings in two passes: the two lists are
 * checked entry by entry, then the field table reads the whole map.
 */
#include "models/PowerFlowManagerSettings.h"

#include "models/TableRecordDefinitions.h"
#include "utils/JsonRead.h"

namespace orbisane {

namespace {
// The dashboard lists hold texts only: any other entry fails the read.
void requireTextEntries(const Json& map, std::string_view key) {
  // A missing or null list passes, and the record's default stays in force.
  const Json* list = JsonFields(map).list(key);
  if (list == nullptr) return;
  for (const Json& entry : *list) {
    if (!entry.is_string()) {
      throw JsonTypeError("Every entry of \"" + std::string(key) + "\" must be a text, not " +
                          jsonKindName(entry) + ".");
    }
  }
}
}  // namespace

std::vector<std::string> PowerFlowManagerSettings::allDashboardSections() {
  return {"home", "solar", "grid", "battery", "loads"};
}

std::vector<std::string> PowerFlowManagerSettings::allDashboardRanges() {
  return {"now", "day", "week", "month", "year"};
}

PowerFlowManagerSettings PowerFlowManagerSettings::fromJson(const Json& map) {
  // These checks come before the table read, so a wrong entry is reported with its key and kind.
  requireTextEntries(map, "dashboardSections");
  requireTextEntries(map, "dashboardRanges");
  return TableRecord::fromJson(map);
}

template class TableRecord<PowerFlowManagerSettings, UnknownKeys::KeptAfter>;

}  // namespace orbisane
