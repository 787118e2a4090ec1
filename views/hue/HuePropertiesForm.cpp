// The form of the gateway's Philips Hue service: its switch, its label and the button that opens the
// Hue dialog, where the bridge is found and paired and its resources chosen.
#include "views/hue/HuePropertiesForm.h"

#include <string>
#include <utility>

#include "theme/Icons.h"
#include "theme/Palette.h"
#include "views/forms/Controls.h"
#include "views/forms/DialogOpener.h"
#include "views/forms/EngineFormWith.h"
#include "views/forms/PropertyFormRegistry.h"
#include "views/forms/RecordDialogRow.h"
#include "views/forms/ServiceDialogRows.h"
#include "views/hue/HueDialog.h"

namespace orbisane::views::hue {

namespace {

using R = HueSettings;

constexpr const char* kGeneralHelp =
    "Click any field below to see what it does. The gateway talks to your Hue bridge over the local "
    "network, reads the lights, rooms, scenes, sensors and switches you choose, and shows them as values "
    "that Analog Value, State Action and Logic Studio can use. It also sends commands: on and off, "
    "brightness, white tones, colour, and scenes. Deploy the project after any change.";
constexpr const char* kEnabledHelp =
    "Turns the Philips Hue service on or off. Off by default. When it is off the gateway does not talk to "
    "the bridge.";
constexpr const char* kOpenHelp =
    "Find the Hue bridge, pair with it (press the round button on the bridge once) and choose the lights, "
    "rooms, scenes, sensors and switches to use. The pairing key stays on the gateway.";

QString buttonText(const HueSettings& settings) {
  return QString::fromStdString("Bridge and devices (" + hueSummary(settings) + ")");
}

// Ties the row to the hue record by the member pointer in the template argument and to its devices
// field. buttonText goes in as a function, not as finished text, so the caption can be derived
// from a record.
forms::FormRow<R> openRow(const forms::LiveFormContext& context, const OpenHueDialog& openDialog) {
  return forms::recordDialogRow<&EngineBlockHolders::hue>(
      context, &R::devices, "Bridge and devices", kOpenHelp, buttonText,
      theme::icon("lightbulb", theme::accentColor()), [openDialog](const forms::RecordDialogPress<R>& press) {
        // The lambda holds its own copy of openDialog because it can run after this function's
        // reference parameter is gone. Calling an empty std::function throws, so without an opener
        // a press does nothing.
        if (openDialog) openDialog(forms::serviceDialogRequest(press));
      });
}

forms::FormTable<R> hueTable(const forms::LiveFormContext& context, const OpenHueDialog& openDialog) {
  return forms::switchLabelAndDialogRows<R>(kEnabledHelp, openRow(context, openDialog));
}

}  // namespace

std::string hueSummary(const HueSettings& settings) {
  const std::string host = settings.bridge().host();
  // The host alone decides here: a record that lists devices but has no host still reads "No
  // bridge yet".
  if (host.empty()) return "No bridge yet";
  const std::size_t count = settings.devices().size();
  // Only a count of exactly 1 takes the singular, so an empty list gives "0 devices".
  return host + ", " + std::to_string(count) + (count == 1 ? " device" : " devices");
}

// hueTable is passed uncalled, with the opener beside it, because its rows need a form context
// that does not exist yet at this point.
forms::PropertyFormFactory huePropertiesForm(OpenHueDialog openDialog) {
  return forms::engineFormWith<&EngineBlockHolders::hue>({"hue-properties", "Philips Hue", kGeneralHelp},
                                                         hueTable, std::move(openDialog));
}

// The Hue form of the properties pane: its "Bridge and devices" button opens the Hue dialog modally.
namespace {

const bool registered = forms::registerPropertyForm(
    "HuePropertiesForm", [] { return huePropertiesForm(forms::openModally<HueDialog>); });

}  // namespace

}  // namespace orbisane::views::hue
