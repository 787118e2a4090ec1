#include "models/GensetManagerSettings.h"

namespace orbisane {

GensetManagerSettings GensetManagerSettings::fromJson(Json map) {
  GensetManagerSettings s = readBlock(std::move(map));
  const JsonFields f = s.block_.fields();
  s.label_ = f.text("label", s.label_);
  s.modbusDeviceId_ = f.text("modbusDeviceId");
  s.capacityKw_ = f.real("capacityKw", s.capacityKw_);
  s.driver_ = f.text("driver", s.driver_);
  s.writePassword_ = f.text("writePassword");
  return s;
}

GensetManagerSettings GensetManagerSettings::copyWith(const Changes& changes) const {
  GensetManagerSettings copy = *this;
  JsonBlockEdit edit(copy.block_);
  edit.set("enabled", copy.enabled_, changes.enabled);
  edit.set("label", copy.label_, changes.label);
  edit.set("modbusDeviceId", copy.modbusDeviceId_, changes.modbusDeviceId);
  edit.set("capacityKw", copy.capacityKw_, changes.capacityKw);
  edit.set("driver", copy.driver_, changes.driver);
  edit.set("writePassword", copy.writePassword_, changes.writePassword);
  copy.block_ = std::move(edit).result();
  return copy;
}

}  // namespace orbisane
