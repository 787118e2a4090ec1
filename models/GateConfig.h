#pragma once

#include <string>
#include <tuple>

#include "models/BlockRecord.h"

namespace orbisane {

// One gate of the gate controller, kept whole as read; the gate preview reads its name, its control
// mode and whether it closes by itself.
struct GateConfig : BlockRecord<GateConfig> {
  ReadOnly<std::string> id{"gate-1"};
  ReadOnly<std::string> name{"Gate"};
  // "toggle", "toggle-open-close", "open-close" or "open-stop-close".
  ReadOnly<std::string> pulseMode{"toggle"};
  // The "enabled" flag of the gate's "autoClose" block.
  ReadOnly<bool> autoCloseEnabled;

  // The name trimmed, or "Gate" when that is empty.
  std::string displayName() const;

  static const auto& fields() {
    using R = GateConfig;
    static const auto table = std::tuple{
        field("id", &R::id),
        field("name", &R::name),
        field("pulseMode", &R::pulseMode),
        field("enabled", &R::autoCloseEnabled).in("autoClose"),
    };
    return table;
  }
};

}  // namespace orbisane
