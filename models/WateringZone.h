#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "models/TableRecord.h"

namespace orbisane {

// One irrigation zone of the watering manager. Read strictly: a zone without a text "id" fails the
// read; the runtime is cut to whole minutes and not bounded when read.
struct WateringZone : TableRecord<WateringZone, UnknownKeys::KeptAfter> {
  ReadOnly<std::string> id;
  ReadOnly<std::string> name;
  ReadOnly<std::string> groupAddress;     // the valve
  ReadOnly<std::string> feedbackAddress;  // the valve's feedback, optional
  ReadOnly<int> defaultTime{10};          // whole minutes

  template <class R = WateringZone>
  static const auto& fields() {
    static const auto table = std::tuple{
        field("id", &R::id).required(),          field("name", &R::name),
        field("groupAddress", &R::groupAddress), field("feedbackAddress", &R::feedbackAddress),
        field("defaultTime", &R::defaultTime),
    };
    return table;
  }
};

// "zone-", the time in microseconds, "-" and a counter of its own; never one of the zones' ids.
std::string newWateringZoneId(const std::vector<WateringZone>& zones = {});

// The new zone for position i (from 0): a fresh id, the name "Zone-" + (i + 1), no addresses, 10 min.
WateringZone createWateringZone(int index, const std::vector<WateringZone>& zones = {});

// Instantiated once, in WateringZone.cpp.
extern template class TableRecord<WateringZone, UnknownKeys::KeptAfter>;

}  // namespace orbisane
