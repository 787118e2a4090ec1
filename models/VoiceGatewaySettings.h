#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "models/BlockRecord.h"

namespace orbisane {

// The voice gateway: which voice assistants may control the visualisation's objects (project key
// "voiceGateway"). Every choice saves at once; typing the label or the time-out holds the save back
// to the autosave delay, also when a choice comes with it.
struct VoiceGatewaySettings : BlockRecord<VoiceGatewaySettings> {
  static constexpr std::string_view projectKey = "voiceGateway";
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
  ReadOnly<int> commandTimeoutSeconds{8};

  static const auto& fields() {
    using R = VoiceGatewaySettings;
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

}  // namespace orbisane
