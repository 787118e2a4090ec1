#include "models/KnxEngineSettings.h"

namespace orbisane {

KnxEngineSettings KnxEngineSettings::fromJson(Json map) {
  KnxEngineSettings s = readBlock(std::move(map));
  const JsonFields f = s.block_.fields();
  s.label_ = f.text("label", s.label_);
  s.knxNetIpInterfaceEnabled_ = f.flag("knxNetIpInterfaceEnabled", s.knxNetIpInterfaceEnabled_);
  s.knxNetIpRoutingEnabled_ = f.flag("knxNetIpRoutingEnabled", s.knxNetIpRoutingEnabled_);
  s.knxNetIpDiscoveryEnabled_ = f.flag("knxNetIpDiscoveryEnabled", s.knxNetIpDiscoveryEnabled_);
  s.knxNetIpClientCount_ = f.integer("knxNetIpClientCount", s.knxNetIpClientCount_);
  return s;
}

KnxEngineSettings KnxEngineSettings::copyWith(const Changes& changes) const {
  KnxEngineSettings copy = *this;
  JsonBlockEdit edit(copy.block_);
  edit.set("enabled", copy.enabled_, changes.enabled);
  edit.set("label", copy.label_, changes.label);
  edit.set("knxNetIpInterfaceEnabled", copy.knxNetIpInterfaceEnabled_, changes.knxNetIpInterfaceEnabled);
  edit.set("knxNetIpRoutingEnabled", copy.knxNetIpRoutingEnabled_, changes.knxNetIpRoutingEnabled);
  edit.set("knxNetIpDiscoveryEnabled", copy.knxNetIpDiscoveryEnabled_, changes.knxNetIpDiscoveryEnabled);
  edit.set("knxNetIpClientCount", copy.knxNetIpClientCount_, changes.knxNetIpClientCount);
  copy.block_ = std::move(edit).result();
  return copy;
}

}  // namespace orbisane
