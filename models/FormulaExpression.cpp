#include "models/FormulaExpression.h"

#include "core/Identifiers.h"
#include "models/TableRecordDefinitions.h"

namespace orbisane {

std::string newFormulaExpressionId() { return makeIdentifier("formula-expression"); }

FormulaExpression createFormulaExpression(int index) {
  FormulaExpression formula;
  formula.id = newFormulaExpressionId();
  formula.name = "Formula " + std::to_string(index + 1);
  formula.variables = {createFormulaVariable(0)};
  return formula;
}

template class TableRecord<FormulaExpression, UnknownKeys::KeptAfter>;

}  // namespace orbisane
