/*
 * Writes the formula engine's deploy entry, with the expressions in the same JSON form the field
 * table uses.
 */
#include "models/FormulaEngineSettings.h"

#include "models/TableRecordDefinitions.h"

namespace orbisane {

Json FormulaEngineSettings::toDeployJson() const {
  return Json{{"label", label()}, {"expressions", field_json::write(expressions())}};
}

template class TableRecord<FormulaEngineSettings, UnknownKeys::KeptAfter>;

}  // namespace orbisane
