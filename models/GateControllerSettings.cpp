#include "models/GateControllerSettings.h"

#include <algorithm>

namespace orbisane {

const GateConfig* GateControllerSettings::gateById(std::string_view id) const {
  const auto it =
      std::find_if(gates().begin(), gates().end(), [&](const GateConfig& g) { return g.id() == id; });
  return it == gates().end() ? nullptr : &*it;
}

}  // namespace orbisane
