/*
 * Reads the service's settings, with the sheet ids made unique on the way in, and writes the
 * smaller deploy form.
 */
#include "models/LogicStudioSettings.h"

#include "models/TableRecordDefinitions.h"

#include <set>

namespace orbisane {

std::vector<LogicSheet> withUniqueSheetIds(std::vector<LogicSheet> sheets) {
  std::set<std::string> seen;
  for (LogicSheet& sheet : sheets) {
    if (!seen.insert(sheet.id()).second) sheet = sheet.with(&LogicSheet::id, createLogicId());
    // Records a fresh id too, so a later sheet that happens to carry it is the one changed.
    seen.insert(sheet.id());
  }
  return sheets;
}

LogicStudioSettings LogicStudioSettings::fromJson(const Json& map) {
  const LogicStudioSettings read = TableRecord::fromJson(map);
  return read.with(&LogicStudioSettings::sheets, withUniqueSheetIds(read.sheets()));
}

Json LogicStudioSettings::toDeployJson() const {
  return Json{{"label", label()}, {"sheets", field_json::write(sheets())}};
}

template class TableRecord<LogicStudioSettings, UnknownKeys::KeptAfter>;

}  // namespace orbisane
