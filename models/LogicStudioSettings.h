#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "models/LogicSheet.h"
#include "models/TableRecord.h"

namespace orbisane {

// The Logic Studio: the gateway service that runs the Logic Functions (project key "logicStudio").
// Read strictly: a value of another kind fails the block. A Logic Function whose id an earlier one
// already has gets a fresh id. Switching the service on or off saves at once.
struct LogicStudioSettings : TableRecord<LogicStudioSettings, UnknownKeys::KeptAfter> {
  static constexpr std::string_view projectKey = "logicStudio";
  static constexpr std::string_view defaultLabel = "Logic Studio";

  ReadOnly<bool> enabled;
  ReadOnly<std::string> label{std::string(defaultLabel)};
  ReadOnly<std::vector<LogicSheet>> sheets;

  static LogicStudioSettings fromJson(const Json& map);

  template <class R = LogicStudioSettings>
  static const auto& fields() {
    static const auto table = std::tuple{
        field("enabled", &R::enabled).savedAtOnce(),
        field("label", &R::label),
        field("sheets", &R::sheets),
    };
    return table;
  }

  // The "logic-studio" entry of the deploy's system functions: the label and every Logic Function,
  // enabled or not. The enabled flag travels only in the server components.
  Json toDeployJson() const;
};

// The list with the first holder of each id keeping it and every later one given a fresh id.
std::vector<LogicSheet> withUniqueSheetIds(std::vector<LogicSheet> sheets);

// Instantiated once, in LogicStudioSettings.cpp.
extern template class TableRecord<LogicStudioSettings, UnknownKeys::KeptAfter>;

}  // namespace orbisane
