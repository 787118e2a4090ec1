#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "models/BlockRecord.h"
#include "models/GateConfig.h"

namespace orbisane {

// The gate controller: the motorised gates that the gateway watches and drives (project key
// "gateController").
struct GateControllerSettings : BlockRecord<GateControllerSettings> {
  static constexpr std::string_view projectKey = "gateController";

  ReadOnly<bool> enabled;
  ReadOnly<std::string> label{"Gate Controller"};
  ReadOnly<std::vector<GateConfig>> gates;

  // The first gate whose id equals the text, or nullptr. Valid as long as this record lives.
  const GateConfig* gateById(std::string_view id) const;

  static const auto& fields() {
    using R = GateControllerSettings;
    static const auto table = std::tuple{
        field("enabled", &R::enabled).savedAtOnce(),
        field("label", &R::label),
        field("gates", &R::gates),
    };
    return table;
  }
};

}  // namespace orbisane
