#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The ids of the items that dashboard panels keep in lists of their own (a panel's custom readouts
// "cf-…", an AC panel's additional units "au-…"): the prefix and the time of the item's making in
// microseconds since the epoch, in decimal.
namespace orbisane {

// The clock that new items are stamped with: the system's unless replaced (a test's fixed time).
std::function<std::int64_t()>& dashboardItemClock();

// "<prefix><microseconds>"; while an id in use has it, the time counts up until the id is free, so two
// items made in the same microsecond, or next to ids read from a file, never share an id.
std::string newDashboardItemId(std::string_view prefix, const std::vector<std::string>& used,
                               std::int64_t microseconds);

}  // namespace orbisane
