#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "models/TableRecord.h"

namespace orbisane {

// The voice gateway: which voice assistants may control the visualisation's objects (project key
// "voiceGateway"). Read strictly; the time-out is cut to a whole number but not clamped, and option
// texts are kept. Every choice saves at once; typing the label or the time-out holds the save back
// to the autosave delay, also when a choice comes with it.
struct VoiceGatewaySettings : TableRecord<VoiceGatewaySettings, UnknownKeys::KeptAfter> {
  static constexpr std::string_view projectKey = "voiceGateway";
  static constexpr std::string_view componentId = "voice-gateway";
  static constexpr SaveRule prevailingSaveRule = SaveRule::Autosave;

  ReadOnly<bool> enabled;
  ReadOnly<std::string> label{"Voice Gateway"};
  ReadOnly<std::string> connectionMode{"cloud-relay"};  // "cloud-relay" or "local-only"
  ReadOnly<bool> appVoiceEnabled{true};
  ReadOnly<bool> alexaEnabled;
  ReadOnly<bool> googleHomeEnabled;
  ReadOnly<bool> appleHomeEnabled;
  ReadOnly<std::string> defaultLanguage{"en"};
  ReadOnly<bool> confirmationRequiredForSensitiveCommands{true};
  ReadOnly<int> commandTimeoutSeconds{8};  // the form keeps it within 1 to 30

  // The block "voice-gateway" under "systemFunctions": the nine settings after "enabled", as stored.
  Json toDeployJson() const;

  template <class R = VoiceGatewaySettings>
  static const auto& fields() {
    static const auto table = std::tuple{
        field("enabled", &R::enabled).savedAtOnce(),
        field("label", &R::label),
        field("connectionMode", &R::connectionMode).savedAtOnce(),
        field("appVoiceEnabled", &R::appVoiceEnabled).savedAtOnce(),
        field("alexaEnabled", &R::alexaEnabled).savedAtOnce(),
        field("googleHomeEnabled", &R::googleHomeEnabled).savedAtOnce(),
        field("appleHomeEnabled", &R::appleHomeEnabled).savedAtOnce(),
        field("defaultLanguage", &R::defaultLanguage).savedAtOnce(),
        field("confirmationRequiredForSensitiveCommands", &R::confirmationRequiredForSensitiveCommands)
            .savedAtOnce(),
        field("commandTimeoutSeconds", &R::commandTimeoutSeconds),
    };
    return table;
  }
};

// Instantiated once, in VoiceGatewaySettings.cpp.
extern template class TableRecord<VoiceGatewaySettings, UnknownKeys::KeptAfter>;

}  // namespace orbisane
