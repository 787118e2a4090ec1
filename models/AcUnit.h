#pragma once

#include <string>
#include <tuple>

#include "models/BlockRecord.h"

namespace orbisane {

// One air-conditioning unit of the AC manager, kept whole as read; the AC panel preview reads its
// name and its place on the bus.
struct AcUnit : BlockRecord<AcUnit> {
  ReadOnly<std::string> name{"AC Unit"};
  ReadOnly<int> group{1};        // 1 ... 4
  ReadOnly<int> unitInGroup{0};  // 0 ... 15

  static const auto& fields() {
    using R = AcUnit;
    static const auto table = std::tuple{
        field("name", &R::name),
        field("group", &R::group).clampedTo(1, 4),
        field("unitInGroup", &R::unitInGroup).clampedTo(0, 15),
    };
    return table;
  }
};

}  // namespace orbisane
