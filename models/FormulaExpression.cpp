/*
 * Makes new formulas, each with its own fresh id and a first variable that has one too.
 */
#include "models/FormulaExpression.h"

#include "core/Identifiers.h"
#include "models/TableRecordDefinitions.h"

namespace orbisane {

std::string newFormulaExpressionId() { return makeIdentifier("formula-expression"); }

// The variable at place 0 is named "a", which is what the default expression refers to.
FormulaExpression createFormulaExpression(int index) {
  return FormulaExpression{}
      .with(&FormulaExpression::id, newFormulaExpressionId())
      .with(&FormulaExpression::name, "Formula " + std::to_string(index + 1))
      .with(&FormulaExpression::variables, std::vector{createFormulaVariable(0)});
}

template class TableRecord<FormulaExpression, UnknownKeys::KeptAfter>;

}  // namespace orbisane
