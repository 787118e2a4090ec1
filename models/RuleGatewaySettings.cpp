/*
 * Writes the rule gateway's deploy entry, sending the rules through the field writer, and
 * instantiates its record base.
 */
#include "models/RuleGatewaySettings.h"

#include "models/TableRecordDefinitions.h"

namespace orbisane {

Json RuleGatewaySettings::toDeployJson() const {
  return Json{
      {"label", label()}, {"evaluationMode", evaluationMode()}, {"rules", field_json::write(rules())}};
}

template class TableRecord<RuleGatewaySettings, UnknownKeys::KeptAfter>;

}  // namespace orbisane
