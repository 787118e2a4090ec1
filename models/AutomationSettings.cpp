#include "models/AutomationSettings.h"

namespace orbisane {

Json AutomationSettings::toDeployJson() const {
  return Json{{"label", label()}, {"automations", field_json::write(automations())}};
}

}  // namespace orbisane
