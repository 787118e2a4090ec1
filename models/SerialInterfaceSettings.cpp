#include "models/SerialInterfaceSettings.h"

namespace orbisane {

SerialInterfaceSettings SerialInterfaceSettings::fromJson(Json map) {
  SerialInterfaceSettings s = readBlock(std::move(map));
  const JsonFields f = s.block_.fields();
  s.label_ = f.text("label", s.label_);
  s.devicePath_ = f.text("devicePath", s.devicePath_);
  s.baudRate_ = f.integer("baudRate", s.baudRate_);
  s.dataBits_ = f.integer("dataBits", s.dataBits_);
  s.parity_ = f.text("parity", s.parity_);
  s.stopBits_ = f.integer("stopBits", s.stopBits_);
  return s;
}

SerialInterfaceSettings SerialInterfaceSettings::copyWith(const Changes& changes) const {
  SerialInterfaceSettings copy = *this;
  JsonBlockEdit edit(copy.block_);
  edit.set("enabled", copy.enabled_, changes.enabled);
  edit.set("label", copy.label_, changes.label);
  edit.set("devicePath", copy.devicePath_, changes.devicePath);
  edit.set("baudRate", copy.baudRate_, changes.baudRate);
  edit.set("dataBits", copy.dataBits_, changes.dataBits);
  edit.set("parity", copy.parity_, changes.parity);
  edit.set("stopBits", copy.stopBits_, changes.stopBits);
  edit.setList("modbusDevices", changes.modbusDevices);
  copy.block_ = std::move(edit).result();
  return copy;
}

}  // namespace orbisane
