#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "models/AutomationItem.h"
#include "models/TableRecord.h"

namespace orbisane {

// The KNX automations run by the gateway (project key "automation"). Read strictly: a value of
// another kind fails the block. Switching the service on or off saves at once.
struct AutomationSettings : TableRecord<AutomationSettings, UnknownKeys::KeptAfter> {
  static constexpr std::string_view projectKey = "automation";
  static constexpr std::string_view defaultLabel = "Automation";

  ReadOnly<bool> enabled;
  ReadOnly<std::string> label{std::string(defaultLabel)};
  ReadOnly<std::vector<AutomationItem>> automations;

  template <class R = AutomationSettings>
  static const auto& fields() {
    static const auto table = std::tuple{
        field("enabled", &R::enabled).savedAtOnce(),
        field("label", &R::label),
        field("automations", &R::automations),
    };
    return table;
  }

  // The "automation" entry of the deploy's system functions: the label and every automation,
  // enabled or not. The enabled flag travels only in the server components.
  Json toDeployJson() const;
};

// Instantiated once, in AutomationSettings.cpp.
extern template class TableRecord<AutomationSettings, UnknownKeys::KeptAfter>;

}  // namespace orbisane
