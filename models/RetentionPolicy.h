#pragma once

#include <string>
#include <tuple>

#include "models/TableRecord.h"

namespace orbisane {

// How the history recorder thins the history of one age band: keep every value, discard them, or
// keep one simple or time-weighted average per interval. A value of the wrong JSON kind fails the
// read; nothing is clamped and any action text is kept.
struct RetentionPolicy : TableRecord<RetentionPolicy, UnknownKeys::KeptAfter> {
  ReadOnly<std::string> action{"keep"};  // "keep", "discard", "simple-mean" or "weighted-mean"
  ReadOnly<int> intervalMinutes{60};     // the averaging interval

  static RetentionPolicy of(std::string action, int intervalMinutes) {
    return RetentionPolicy()
        .with(&RetentionPolicy::action, std::move(action))
        .with(&RetentionPolicy::intervalMinutes, intervalMinutes);
  }

  template <class R = RetentionPolicy>
  static const auto& fields() {
    static const auto table = std::tuple{
        field("action", &R::action),
        field("intervalMinutes", &R::intervalMinutes),
    };
    return table;
  }
};

// Instantiated once, in RetentionPolicy.cpp.
extern template class TableRecord<RetentionPolicy, UnknownKeys::KeptAfter>;

}  // namespace orbisane
