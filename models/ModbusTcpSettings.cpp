#include "models/ModbusTcpSettings.h"

namespace orbisane {

ModbusTcpSettings ModbusTcpSettings::fromJson(Json map) {
  ModbusTcpSettings s = readBlock(std::move(map));
  s.label_ = s.block_.fields().text("label", s.label_);
  return s;
}

ModbusTcpSettings ModbusTcpSettings::copyWith(const Changes& changes) const {
  ModbusTcpSettings copy = *this;
  JsonBlockEdit edit(copy.block_);
  edit.set("enabled", copy.enabled_, changes.enabled);
  edit.set("label", copy.label_, changes.label);
  edit.setList("modbusDevices", changes.modbusDevices);
  copy.block_ = std::move(edit).result();
  return copy;
}

}  // namespace orbisane
