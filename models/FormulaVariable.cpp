/*
 * Makes new formula variables with a fresh id and a name and label derived from their place.
 */
#include "models/FormulaVariable.h"

#include <algorithm>

#include "core/Identifiers.h"
#include "models/TableRecordDefinitions.h"

namespace orbisane {

std::string newFormulaVariableId() { return makeIdentifier("formula-variable"); }

FormulaVariable createFormulaVariable(int index) {
  // Index 26 still gives the name "z" but the label "Variable 27"; a negative index gives "a".
  constexpr int kLastLetter = 25;
  return FormulaVariable{}
      .with(&FormulaVariable::id, newFormulaVariableId())
      .with(&FormulaVariable::name,
            std::string(1, static_cast<char>('a' + std::clamp(index, 0, kLastLetter))))
      .with(&FormulaVariable::label, "Variable " + std::to_string(index + 1));
}

template class TableRecord<FormulaVariable, UnknownKeys::KeptAfter>;

}  // namespace orbisane
