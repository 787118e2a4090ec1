#include "models/SolarManagerSettings.h"

namespace orbisane {

SolarManagerSettings SolarManagerSettings::fromJson(Json map) {
  SolarManagerSettings s = readBlock(std::move(map));
  const JsonFields f = s.block_.fields();
  s.label_ = f.text("label", s.label_);
  s.modbusDeviceId_ = f.text("modbusDeviceId");
  s.capacityKw_ = f.real("capacityKw", s.capacityKw_);
  return s;
}

SolarManagerSettings SolarManagerSettings::copyWith(const Changes& changes) const {
  SolarManagerSettings copy = *this;
  JsonBlockEdit edit(copy.block_);
  edit.set("enabled", copy.enabled_, changes.enabled);
  edit.set("label", copy.label_, changes.label);
  edit.set("modbusDeviceId", copy.modbusDeviceId_, changes.modbusDeviceId);
  edit.set("capacityKw", copy.capacityKw_, changes.capacityKw);
  copy.block_ = std::move(edit).result();
  return copy;
}

}  // namespace orbisane
