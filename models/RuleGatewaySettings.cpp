#include "models/RuleGatewaySettings.h"

namespace orbisane {

Json RuleGatewaySettings::toDeployJson() const {
  return Json{
      {"label", label()}, {"evaluationMode", evaluationMode()}, {"rules", field_json::write(rules())}};
}

}  // namespace orbisane
