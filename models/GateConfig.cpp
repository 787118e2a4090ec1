#include "models/GateConfig.h"

#include "utils/Text.h"

namespace orbisane {

GateConfig GateConfig::fromJson(Json map) {
  GateConfig gate;
  gate.block_ = JsonBlock(std::move(map));
  const JsonFields f = gate.block_.fields();
  gate.id_ = f.text("id", gate.id_);
  gate.name_ = f.text("name", gate.name_);
  gate.pulseMode_ = f.text("pulseMode", gate.pulseMode_);
  if (const Json* autoClose = f.object("autoClose")) {
    gate.autoCloseEnabled_ = JsonFields(*autoClose, ReadMode::Tolerant).flag("enabled", false);
  }
  return gate;
}

std::string GateConfig::displayName() const {
  std::string trimmed = text::trim(name_);
  return trimmed.empty() ? "Gate" : trimmed;
}

}  // namespace orbisane
