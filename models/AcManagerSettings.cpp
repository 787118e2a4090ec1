#include "models/AcManagerSettings.h"

namespace orbisane {

AcManagerSettings AcManagerSettings::fromJson(Json map) {
  AcManagerSettings s = readBlock(std::move(map));
  s.label_ = s.block_.fields().text("label", s.label_);
  s.units_ = readItems<AcUnit>(s.block_.list("units"));
  return s;
}

AcManagerSettings AcManagerSettings::copyWith(const Changes& changes) const {
  AcManagerSettings copy = *this;
  JsonBlockEdit edit(copy.block_);
  edit.set("enabled", copy.enabled_, changes.enabled);
  edit.set("label", copy.label_, changes.label);
  edit.set("units", copy.units_, changes.units);
  copy.block_ = std::move(edit).result();
  return copy;
}

}  // namespace orbisane
