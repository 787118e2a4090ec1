/*
 * Builds the automations' deploy entry.
 */
#include "models/AutomationSettings.h"

#include "models/TableRecordDefinitions.h"

namespace orbisane {

Json AutomationSettings::toDeployJson() const {
  // Nothing is filtered, so each automation's own enabled flag travels inside its JSON.
  return Json{{"label", label()}, {"automations", field_json::write(automations())}};
}

template class TableRecord<AutomationSettings, UnknownKeys::KeptAfter>;

}  // namespace orbisane
