#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "models/TableRecord.h"

namespace orbisane {

// "display-", the time in microseconds, "-" and a counter of its own.
std::string newDisplaySensorMappingId();

// One wall display whose temperature and humidity the gateway writes to KNX: the project user the
// display signs in with and the two group addresses. Read strictly; a display without an id gets a
// fresh one on every read (so its id is stable only once the project is saved).
struct DisplaySensorMapping : TableRecord<DisplaySensorMapping, UnknownKeys::KeptAfter> {
  ReadOnly<std::string> id;
  ReadOnly<std::string> userId;
  ReadOnly<std::string> temperatureGroupAddress;
  ReadOnly<std::string> humidityGroupAddress;

  // A user (trimmed) and at least one address (trimmed): only such a display is deployed.
  bool isUsable() const;
  // The deployed form: user and both addresses trimmed, no id.
  Json toDeployJson() const;

  template <class R = DisplaySensorMapping>
  static const auto& fields() {
    static const auto table = std::tuple{
        field("id", &R::id).freshWhenMissing(newDisplaySensorMappingId),
        field("userId", &R::userId),
        field("temperatureGroupAddress", &R::temperatureGroupAddress),
        field("humidityGroupAddress", &R::humidityGroupAddress),
    };
    return table;
  }
};

// Instantiated once, in DisplaySensorMapping.cpp.
extern template class TableRecord<DisplaySensorMapping, UnknownKeys::KeptAfter>;

}  // namespace orbisane
