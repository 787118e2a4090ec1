#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "models/TableRecord.h"

namespace orbisane {

// One water tank of the water tank pump control. Read strictly: a tank without a text "id" fails the
// read; the measures are not bounded when read (the tanks editor keeps them at their minimums).
struct Tank : TableRecord<Tank, UnknownKeys::KeptAfter> {
  ReadOnly<std::string> id;
  ReadOnly<std::string> name{"Tank"};
  ReadOnly<std::string> waterLevelValueId;  // a "system:" value id; empty: none
  ReadOnly<double> lengthM{1.0};
  ReadOnly<double> widthM{1.0};
  ReadOnly<double> heightM{2.0};
  ReadOnly<std::string> pumpGroupAddress;
  ReadOnly<std::string> pumpFeedbackAddress;
  ReadOnly<double> startPumpHeightM{0.5};
  ReadOnly<double> stopPumpHeightM{0.0};
  ReadOnly<std::string> cleaningGateAddress;
  ReadOnly<bool> enabled{true};

  // Length × width × height × 1000, rounded to whole litres (never stored). Reckoned in doubles, so
  // an absurd size gives a huge or infinite number, never a wrapped one.
  double capacityLitres() const;
  // The capacity as shown: whole litres without decimals ("2000"), an absurd size as it is ("1e+203",
  // "Infinity"), the product of an overflow and a zero "NaN".
  std::string capacityText() const;

  template <class R = Tank>
  static const auto& fields() {
    static const auto table = std::tuple{
        field("id", &R::id).required(),
        field("name", &R::name),
        field("waterLevelValueId", &R::waterLevelValueId),
        field("lengthM", &R::lengthM),
        field("widthM", &R::widthM),
        field("heightM", &R::heightM),
        field("pumpGroupAddress", &R::pumpGroupAddress),
        field("pumpFeedbackAddress", &R::pumpFeedbackAddress),
        field("startPumpHeightM", &R::startPumpHeightM),
        field("stopPumpHeightM", &R::stopPumpHeightM),
        field("cleaningGateAddress", &R::cleaningGateAddress),
        field("enabled", &R::enabled),
    };
    return table;
  }
};

// "tank-", the time in microseconds, "-" and a counter of its own; never one of the tanks' ids.
std::string newTankId(const std::vector<Tank>& tanks = {});

// The new tank for position i (from 0): a fresh id, the name "Tank-" + (i + 1), every other value at
// its default.
Tank createTank(int index, const std::vector<Tank>& tanks = {});

// Instantiated once, in Tank.cpp.
extern template class TableRecord<Tank, UnknownKeys::KeptAfter>;

}  // namespace orbisane
