#include "models/ZigbeeSettings.h"

namespace orbisane {

ZigbeeSettings ZigbeeSettings::fromJson(Json map) {
  ZigbeeSettings s = readBlock(std::move(map));
  const JsonFields f = s.block_.fields();
  s.label_ = f.text("label", s.label_);
  s.panId_ = f.integer("panId", s.panId_);
  s.channel_ = f.integer("channel", s.channel_);
  return s;
}

ZigbeeSettings ZigbeeSettings::copyWith(const Changes& changes) const {
  ZigbeeSettings copy = *this;
  JsonBlockEdit edit(copy.block_);
  edit.set("enabled", copy.enabled_, changes.enabled);
  edit.set("label", copy.label_, changes.label);
  edit.set("panId", copy.panId_, changes.panId);
  edit.set("channel", copy.channel_, changes.channel);
  edit.setList("devices", changes.devices);
  copy.block_ = std::move(edit).result();
  return copy;
}

}  // namespace orbisane
