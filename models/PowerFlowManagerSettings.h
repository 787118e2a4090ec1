#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "models/LoadItem.h"
#include "models/PowerFlowBatterySettings.h"
#include "models/PowerFlowGridSettings.h"
#include "models/PowerFlowSolarSettings.h"
#include "models/TableRecord.h"

namespace orbisane {

// The power flow manager: its grid, solar and battery signals, the sections and time ranges of the
// deployed dashboard and the managed loads (project key "powerFlowManager"). Read strictly (a value
// of the wrong kind, a list entry that is not a text or a load without an id fails the project);
// nothing is clamped and no option text is checked. Switching it saves at once.
struct PowerFlowManagerSettings : TableRecord<PowerFlowManagerSettings, UnknownKeys::KeptAfter> {
  static constexpr std::string_view projectKey = "powerFlowManager";
  static constexpr std::string_view componentId = "power-flow-manager";
  static constexpr std::string_view defaultLabel = "Power Flow Manager";

  ReadOnly<bool> enabled;
  ReadOnly<std::string> label{std::string(defaultLabel)};
  ReadOnly<double> balancingLimitW{0};
  ReadOnly<bool> loadBalancingEnabled;
  ReadOnly<PowerFlowGridSettings> grid;
  ReadOnly<PowerFlowSolarSettings> solar;
  ReadOnly<PowerFlowBatterySettings> battery;
  ReadOnly<std::vector<std::string>> dashboardSections{allDashboardSections()};
  ReadOnly<std::vector<std::string>> dashboardRanges{allDashboardRanges()};
  ReadOnly<std::vector<LoadItem>> loads;

  // "home", "solar", "grid", "battery", "loads": every section, as a new project shows them. (Made by
  // a function: a list written in place as the default makes the compiler fail on a form's row.)
  static std::vector<std::string> allDashboardSections();
  // "now", "day", "week", "month", "year".
  static std::vector<std::string> allDashboardRanges();

  static PowerFlowManagerSettings fromJson(const Json& map);

  // The "power-flow-manager" block under "systemFunctions": every field but enabled, as stored.
  Json toDeployJson() const { return fieldsJsonWithoutEnabled(); }

  template <class R = PowerFlowManagerSettings>
  static const auto& fields() {
    static const auto table = std::tuple{
        field("enabled", &R::enabled).savedAtOnce(),
        field("label", &R::label),
        field("balancingLimitW", &R::balancingLimitW),
        field("loadBalancingEnabled", &R::loadBalancingEnabled),
        field("grid", &R::grid),
        field("solar", &R::solar),
        field("battery", &R::battery),
        field("dashboardSections", &R::dashboardSections),
        field("dashboardRanges", &R::dashboardRanges),
        field("loads", &R::loads),
    };
    return table;
  }
};

// Instantiated once, in PowerFlowManagerSettings.cpp.
extern template class TableRecord<PowerFlowManagerSettings, UnknownKeys::KeptAfter>;

}  // namespace orbisane
