#include "models/SipGatewaySettings.h"

namespace orbisane {

SipGatewaySettings SipGatewaySettings::fromJson(Json map) {
  SipGatewaySettings s = readBlock(std::move(map));
  const JsonFields f = s.block_.fields();
  s.label_ = f.text("label", s.label_);
  s.sipPort_ = f.integer("sipPort", s.sipPort_);
  s.intercomDevices_ = readItems<SipIntercomDevice>(s.block_.list("intercomDevices"));
  return s;
}

SipGatewaySettings SipGatewaySettings::copyWith(const Changes& changes) const {
  SipGatewaySettings copy = *this;
  JsonBlockEdit edit(copy.block_);
  edit.set("enabled", copy.enabled_, changes.enabled);
  edit.set("label", copy.label_, changes.label);
  edit.set("sipPort", copy.sipPort_, changes.sipPort);
  edit.setList("sipAccounts", changes.sipAccounts);
  edit.setList("ringGroups", changes.ringGroups);
  edit.set("intercomDevices", copy.intercomDevices_, changes.intercomDevices);
  copy.block_ = std::move(edit).result();
  return copy;
}

}  // namespace orbisane
