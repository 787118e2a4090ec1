#pragma once

#include <string>
#include <tuple>

#include "models/TableRecord.h"

namespace orbisane {

// "formula-variable-<microseconds>-<n>".
std::string newFormulaVariableId();

// An input of a formula: a named variable fed by the telegrams of a KNX group address. Texts are
// kept as typed; a variable without a text id fails the read.
struct FormulaVariable : TableRecord<FormulaVariable, UnknownKeys::KeptAfter> {
  ReadOnly<std::string> id;
  ReadOnly<std::string> name{"a"};  // how the expression refers to it
  ReadOnly<std::string> label{"Variable 1"};
  ReadOnly<std::string> groupAddress;
  ReadOnly<std::string> dataType{"14.001"};
  ReadOnly<std::string> startupValueMode{"read-current"};
  ReadOnly<bool> triggerComputation{true};

  template <class R = FormulaVariable>
  static const auto& fields() {
    static const auto table = std::tuple{
        field("id", &R::id).required(),
        field("name", &R::name),
        field("label", &R::label),
        field("groupAddress", &R::groupAddress),
        field("dataType", &R::dataType),
        field("startupValueMode", &R::startupValueMode),
        field("triggerComputation", &R::triggerComputation),
    };
    return table;
  }
};

// A new variable for a place in a formula's list: named by the letter of the place ("a" for 0, "z"
// for 25 and every place after) and labelled "Variable <place + 1>".
FormulaVariable createFormulaVariable(int index);

// Instantiated once, in FormulaVariable.cpp.
extern template class TableRecord<FormulaVariable, UnknownKeys::KeptAfter>;

}  // namespace orbisane
