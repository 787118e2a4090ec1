#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "models/EngineSettings.h"

namespace orbisane {

// The voice gateway: which voice assistants may control the visualisation's objects (project key
// "voiceGateway").
class VoiceGatewaySettings : public EngineSettings<VoiceGatewaySettings> {
 public:
  static constexpr std::string_view projectKey = "voiceGateway";

  struct Changes {
    std::optional<bool> enabled;
    std::optional<std::string> label;
    std::optional<std::string> connectionMode;
    std::optional<bool> appVoiceEnabled;
    std::optional<bool> alexaEnabled;
    std::optional<bool> googleHomeEnabled;
    std::optional<bool> appleHomeEnabled;
    std::optional<std::string> defaultLanguage;
    std::optional<bool> confirmationRequiredForSensitiveCommands;
    std::optional<int> commandTimeoutSeconds;
  };

  static VoiceGatewaySettings fromJson(Json map);
  VoiceGatewaySettings copyWith(const Changes& changes) const;

  const std::string& label() const { return label_; }
  const std::string& connectionMode() const { return connectionMode_; }  // "cloud-relay" or "local-only"
  bool appVoiceEnabled() const { return appVoiceEnabled_; }
  bool alexaEnabled() const { return alexaEnabled_; }
  bool googleHomeEnabled() const { return googleHomeEnabled_; }
  bool appleHomeEnabled() const { return appleHomeEnabled_; }
  const std::string& defaultLanguage() const { return defaultLanguage_; }
  bool confirmationRequiredForSensitiveCommands() const { return confirmationRequiredForSensitiveCommands_; }
  int commandTimeoutSeconds() const { return commandTimeoutSeconds_; }

 private:
  std::string label_ = "Voice Gateway";
  std::string connectionMode_ = "cloud-relay";
  bool appVoiceEnabled_ = true;
  bool alexaEnabled_ = false;
  bool googleHomeEnabled_ = false;
  bool appleHomeEnabled_ = false;
  std::string defaultLanguage_ = "en";
  bool confirmationRequiredForSensitiveCommands_ = true;
  int commandTimeoutSeconds_ = 8;
};

}  // namespace orbisane
