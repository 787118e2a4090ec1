#pragma once

#include <string>
#include <tuple>

#include "models/BlockRecord.h"

namespace orbisane {

// One irrigation zone of the watering manager, kept whole as read; the watering panel preview reads
// its name and default runtime.
struct WateringZone : BlockRecord<WateringZone> {
  ReadOnly<std::string> name;
  ReadOnly<int> defaultTime{10};  // whole minutes

  static const auto& fields() {
    using R = WateringZone;
    static const auto table = std::tuple{
        field("name", &R::name),
        field("defaultTime", &R::defaultTime),
    };
    return table;
  }
};

}  // namespace orbisane
