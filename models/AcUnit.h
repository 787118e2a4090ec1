#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "models/TableRecord.h"

namespace orbisane {

// One indoor unit of the AC manager. Read strictly: a unit without a text "id" fails the read; the
// group and the unit number are cut to whole numbers and held within 1 to 4 and 0 to 15.
struct AcUnit : TableRecord<AcUnit, UnknownKeys::KeptAfter> {
  ReadOnly<std::string> id;
  ReadOnly<std::string> name{"AC Unit"};
  ReadOnly<int> group{1};        // 1 ... 4 (for LG: the module)
  ReadOnly<int> unitInGroup{0};  // 0 ... 15
  ReadOnly<std::string> location;

  // The group, "-" and the unit with two digits: "2-05".
  std::string address() const;
  // (group - 1) × 16 + unit: 0 ... 63. A group or unit set out of range counts as the nearest end.
  int flatIndex() const;

  template <class R = AcUnit>
  static const auto& fields() {
    static const auto table = std::tuple{
        field("id", &R::id).required(),
        field("name", &R::name),
        field("group", &R::group).clampedTo(1, 4),
        field("unitInGroup", &R::unitInGroup).clampedTo(0, 15),
        field("location", &R::location),
    };
    return table;
  }
};

// "ac-unit-", the time in microseconds, "-" and a counter of its own; never one of the units' ids.
std::string newAcUnitId(const std::vector<AcUnit>& units = {});

// The new unit for position i (from 0): "AC Unit-" + (i + 1), group i / 16 + 1, unit i % 16.
AcUnit createAcUnit(int index, const std::vector<AcUnit>& units = {});

// Instantiated once, in AcUnit.cpp.
extern template class TableRecord<AcUnit, UnknownKeys::KeptAfter>;

}  // namespace orbisane
