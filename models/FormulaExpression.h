#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "models/FormulaVariable.h"
#include "models/TableRecord.h"

namespace orbisane {

// "formula-expression-<microseconds>-<n>".
std::string newFormulaExpressionId();

// A formula of the formula engine: an arithmetic expression over its variables whose result is sent
// to a KNX group address. Texts are kept as typed; a formula without a text id fails the read.
struct FormulaExpression : TableRecord<FormulaExpression, UnknownKeys::KeptAfter> {
  ReadOnly<std::string> id;
  ReadOnly<std::string> name{"Formula 1"};
  ReadOnly<bool> enabled{true};
  ReadOnly<std::string> expression{"a"};
  ReadOnly<std::string> outputSending{"on-change"};  // "on-change" or "on-update"
  ReadOnly<std::string> outputGroup;
  ReadOnly<std::string> outputDataType{"14.001"};
  ReadOnly<std::vector<FormulaVariable>> variables;

  template <class R = FormulaExpression>
  static const auto& fields() {
    static const auto table = std::tuple{
        field("id", &R::id).required(),
        field("name", &R::name),
        field("enabled", &R::enabled),
        field("expression", &R::expression),
        field("outputSending", &R::outputSending),
        field("outputGroup", &R::outputGroup),
        field("outputDataType", &R::outputDataType),
        field("variables", &R::variables),
    };
    return table;
  }
};

// A new formula for a place in the list: "Formula <place + 1>", expression "a", one variable "a".
FormulaExpression createFormulaExpression(int index);

// Instantiated once, in FormulaExpression.cpp.
extern template class TableRecord<FormulaExpression, UnknownKeys::KeptAfter>;

}  // namespace orbisane
