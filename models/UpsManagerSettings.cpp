#include "models/UpsManagerSettings.h"

namespace orbisane {

UpsManagerSettings UpsManagerSettings::fromJson(Json map) {
  UpsManagerSettings s = readBlock(std::move(map));
  const JsonFields f = s.block_.fields();
  s.label_ = f.text("label", s.label_);
  s.modbusDeviceId_ = f.text("modbusDeviceId");
  return s;
}

UpsManagerSettings UpsManagerSettings::copyWith(const Changes& changes) const {
  UpsManagerSettings copy = *this;
  JsonBlockEdit edit(copy.block_);
  edit.set("enabled", copy.enabled_, changes.enabled);
  edit.set("label", copy.label_, changes.label);
  edit.set("modbusDeviceId", copy.modbusDeviceId_, changes.modbusDeviceId);
  copy.block_ = std::move(edit).result();
  return copy;
}

}  // namespace orbisane
