#include "models/VoiceGatewaySettings.h"

namespace orbisane {

VoiceGatewaySettings VoiceGatewaySettings::fromJson(Json map) {
  VoiceGatewaySettings s = readBlock(std::move(map));
  const JsonFields f = s.block_.fields();
  s.label_ = f.text("label", s.label_);
  s.connectionMode_ = f.text("connectionMode", s.connectionMode_);
  s.appVoiceEnabled_ = f.flag("appVoiceEnabled", s.appVoiceEnabled_);
  s.alexaEnabled_ = f.flag("alexaEnabled", s.alexaEnabled_);
  s.googleHomeEnabled_ = f.flag("googleHomeEnabled", s.googleHomeEnabled_);
  s.appleHomeEnabled_ = f.flag("appleHomeEnabled", s.appleHomeEnabled_);
  s.defaultLanguage_ = f.text("defaultLanguage", s.defaultLanguage_);
  s.confirmationRequiredForSensitiveCommands_ =
      f.flag("confirmationRequiredForSensitiveCommands", s.confirmationRequiredForSensitiveCommands_);
  s.commandTimeoutSeconds_ = f.integer("commandTimeoutSeconds", s.commandTimeoutSeconds_);
  return s;
}

VoiceGatewaySettings VoiceGatewaySettings::copyWith(const Changes& changes) const {
  VoiceGatewaySettings copy = *this;
  JsonBlockEdit edit(copy.block_);
  edit.set("enabled", copy.enabled_, changes.enabled);
  edit.set("label", copy.label_, changes.label);
  edit.set("connectionMode", copy.connectionMode_, changes.connectionMode);
  edit.set("appVoiceEnabled", copy.appVoiceEnabled_, changes.appVoiceEnabled);
  edit.set("alexaEnabled", copy.alexaEnabled_, changes.alexaEnabled);
  edit.set("googleHomeEnabled", copy.googleHomeEnabled_, changes.googleHomeEnabled);
  edit.set("appleHomeEnabled", copy.appleHomeEnabled_, changes.appleHomeEnabled);
  edit.set("defaultLanguage", copy.defaultLanguage_, changes.defaultLanguage);
  edit.set("confirmationRequiredForSensitiveCommands", copy.confirmationRequiredForSensitiveCommands_,
           changes.confirmationRequiredForSensitiveCommands);
  edit.set("commandTimeoutSeconds", copy.commandTimeoutSeconds_, changes.commandTimeoutSeconds);
  copy.block_ = std::move(edit).result();
  return copy;
}

}  // namespace orbisane
