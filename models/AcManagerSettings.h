#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "models/AcUnit.h"
#include "models/BlockRecord.h"

namespace orbisane {

// The AC manager: the air-conditioning units that the gateway drives over Modbus (project key
// "acManager").
struct AcManagerSettings : BlockRecord<AcManagerSettings> {
  static constexpr std::string_view projectKey = "acManager";

  ReadOnly<bool> enabled;
  ReadOnly<std::string> label{"AC Manager"};
  ReadOnly<std::vector<AcUnit>> units;

  static const auto& fields() {
    using R = AcManagerSettings;
    static const auto table = std::tuple{
        field("enabled", &R::enabled).savedAtOnce(),
        field("label", &R::label),
        field("units", &R::units),
    };
    return table;
  }
};

}  // namespace orbisane
