#include "models/GateConfig.h"

#include "utils/Text.h"

namespace orbisane {

std::string GateConfig::displayName() const {
  std::string trimmed = text::trim(name());
  return trimmed.empty() ? "Gate" : trimmed;
}

}  // namespace orbisane
