// The voice gateway's form: its switch, its label, how voice commands are routed, which assistants
// may control the objects, the language commands are parsed in, the confirmation of sensitive
// commands and the time a command may take. Each control changes one field; the label and the
// time-out wait for the autosave, every other control saves at once.
#include "models/EngineBlockHolders.h"
#include "models/VoiceGatewaySettings.h"
#include "views/forms/Controls.h"
#include "views/forms/EngineForm.h"
#include "views/forms/PropertyFormRegistry.h"
#include "views/forms/ServiceLabelRow.h"

namespace orbisane::views::voice {

namespace {

using R = VoiceGatewaySettings;

constexpr const char* kGeneralHelp =
    "A voice-assistant integration hub (Apple HomeKit/Siri, Amazon Alexa, Google Home, and the Orbisane "
    "app's own voice feature) for controlling voice-tagged canvas objects - not a voice-messaging system. "
    "Click any field below to see what it does.";
constexpr const char* kConnectionHelp =
    "Whether voice commands route through the Orbisane Cloud relay (needed for Alexa/Google Home, which have "
    "no local server) or stay strictly on the local gateway (HomeKit only).";
constexpr const char* kAppVoiceHelp =
    "Whether the Orbisane mobile app's own voice feature can control voice-tagged objects.";
constexpr const char* kAlexaHelp =
    "Amazon Alexa integration - always routes through the Cloud relay (no local Alexa server exists).";
constexpr const char* kGoogleHelp =
    "Google Home integration - always routes through the Cloud relay (no local Google server exists).";
constexpr const char* kAppleHelp =
    "Apple HomeKit/Siri integration - the one integration that CAN run purely locally (a real local HomeKit "
    "bridge on the gateway itself, matching this service's own 'local-only' connection mode).";
constexpr const char* kLanguageHelp = "The language voice commands are parsed in by default.";
constexpr const char* kConfirmationHelp =
    "When on, sensitive commands (e.g. unlocking a door) ask for a spoken confirmation before executing.";
constexpr const char* kTimeoutHelp =
    "How long (in seconds) a voice command has to be recognized/confirmed before it times out.";

// A stored value outside these lists shows as an entry of its own and stays until the user picks.
forms::Control keptDropdown(std::vector<forms::Option> options) {
  return forms::dropdown(std::move(options), {}, forms::EmptyStored::KeptAsOther);
}

std::vector<forms::Option> connectionOptions() {
  return {{"cloud-relay", "Orbisane Cloud relay"}, {"local-only", "Local gateway only"}};
}

std::vector<forms::Option> languageOptions() {
  return {{"en", "English"}, {"ar", "Arabic"}, {"auto", "Auto detect"}};
}

forms::FormTable<R> voiceTable() {
  using namespace forms;
  return {
      row(&R::enabled, "Enabled", enabledBox(), ""),
      forms::serviceLabelRow<R>(),
      row(&R::connectionMode, "Connection mode", keptDropdown(connectionOptions()), kConnectionHelp),
      row(&R::appVoiceEnabled, "Orbisane app voice", enabledDropdown(), kAppVoiceHelp),
      row(&R::alexaEnabled, "Alexa", enabledDropdown(), kAlexaHelp),
      row(&R::googleHomeEnabled, "Google Home", enabledDropdown(), kGoogleHelp),
      row(&R::appleHomeEnabled, "Apple Home", enabledDropdown(), kAppleHelp),
      row(&R::defaultLanguage, "Default language", keptDropdown(languageOptions()), kLanguageHelp),
      row(&R::confirmationRequiredForSensitiveCommands, "Require confirmation", enabledDropdown(),
          kConfirmationHelp),
      // Text that is no whole number counts as the default 8; the form keeps the time-out within 1 to 30.
      row(&R::commandTimeoutSeconds, "Command timeout (seconds)", numberField(), kTimeoutHelp)
          .helpTitled("Command timeout")
          .clampedTo(1, 30),
  };
}

const bool registered = forms::registerPropertyForm("VoiceGatewayPropertiesForm", [] {
  return forms::engineForm<&EngineBlockHolders::voiceGateway>(
      {"voice-gateway-properties", "Voice Gateway", kGeneralHelp}, voiceTable());
});

}  // namespace

}  // namespace orbisane::views::voice
