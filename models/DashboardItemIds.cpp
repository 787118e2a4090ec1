#include "models/DashboardItemIds.h"

#include "core/Identifiers.h"
#include "models/ListNumbering.h"

namespace orbisane {

namespace {

// The maker that idNotAmong asks again while an id is taken: each call the next microsecond.
thread_local std::string makingPrefix;
thread_local std::int64_t nextMicroseconds = 0;

std::string nextTimedId() { return makingPrefix + std::to_string(nextMicroseconds++); }

}  // namespace

std::function<std::int64_t()>& dashboardItemClock() {
  static std::function<std::int64_t()> clock = [] { return nowMicroseconds(); };
  return clock;
}

std::string newDashboardItemId(std::string_view prefix, const std::vector<std::string>& used,
                               std::int64_t microseconds) {
  makingPrefix = std::string(prefix);
  nextMicroseconds = microseconds;
  return idNotAmong(used, nextTimedId);
}

}  // namespace orbisane
