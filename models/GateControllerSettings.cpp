#include "models/GateControllerSettings.h"

#include <algorithm>

namespace orbisane {

GateControllerSettings GateControllerSettings::fromJson(Json map) {
  GateControllerSettings s = readBlock(std::move(map));
  s.label_ = s.block_.fields().text("label", s.label_);
  s.gates_ = readItems<GateConfig>(s.block_.list("gates"));
  return s;
}

GateControllerSettings GateControllerSettings::copyWith(const Changes& changes) const {
  GateControllerSettings copy = *this;
  JsonBlockEdit edit(copy.block_);
  edit.set("enabled", copy.enabled_, changes.enabled);
  edit.set("label", copy.label_, changes.label);
  edit.set("gates", copy.gates_, changes.gates);
  copy.block_ = std::move(edit).result();
  return copy;
}

const GateConfig* GateControllerSettings::gateById(std::string_view id) const {
  const auto it =
      std::find_if(gates_.begin(), gates_.end(), [&](const GateConfig& g) { return g.id() == id; });
  return it == gates_.end() ? nullptr : &*it;
}

}  // namespace orbisane
