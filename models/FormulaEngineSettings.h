#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "models/FormulaExpression.h"
#include "models/TableRecord.h"

namespace orbisane {

// The formula engine: formulas over bus values that send their results (project key
// "formulaEngine"). Read strictly: a value of another kind fails the block. Switching the service on
// or off saves at once.
struct FormulaEngineSettings : TableRecord<FormulaEngineSettings, UnknownKeys::KeptAfter> {
  static constexpr std::string_view projectKey = "formulaEngine";
  static constexpr std::string_view defaultLabel = "Formula Engine";

  ReadOnly<bool> enabled;
  ReadOnly<std::string> label{std::string(defaultLabel)};
  ReadOnly<std::vector<FormulaExpression>> expressions;

  template <class R = FormulaEngineSettings>
  static const auto& fields() {
    static const auto table = std::tuple{
        field("enabled", &R::enabled).savedAtOnce(),
        field("label", &R::label),
        field("expressions", &R::expressions),
    };
    return table;
  }

  // The "formula-engine" entry of the deploy's system functions: the label and every formula,
  // enabled or not. The enabled flag travels only in the server components.
  Json toDeployJson() const;
};

// Instantiated once, in FormulaEngineSettings.cpp.
extern template class TableRecord<FormulaEngineSettings, UnknownKeys::KeptAfter>;

}  // namespace orbisane
