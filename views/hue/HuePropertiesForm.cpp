// The form of the gateway's Philips Hue service: its switch, its label and the button that opens the
// Hue dialog, where the bridge is found and paired and its resources chosen.
#include "views/hue/HuePropertiesForm.h"

#include <memory>
#include <string>
#include <utility>

#include <QPushButton>

#include "theme/Icons.h"
#include "theme/Palette.h"
#include "views/controls/DialogParts.h"
#include "views/forms/Controls.h"
#include "views/forms/DialogOpener.h"
#include "views/forms/EngineForm.h"
#include "views/forms/FieldControl.h"
#include "views/forms/HandedBackRow.h"
#include "views/forms/ListEditorButton.h"
#include "views/forms/PropertyFormRegistry.h"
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
constexpr const char* kLabelHelp = "This service's own name, shown in the Server tree.";
constexpr const char* kOpenHelp =
    "Find the Hue bridge, pair with it (press the round button on the bridge once) and choose the lights, "
    "rooms, scenes, sensors and switches to use. The pairing key stays on the gateway.";

QString buttonText(const HueSettings& settings) {
  return QString::fromStdString("Bridge and devices (" + hueSummary(settings) + ")");
}

// The button hands the row the dialog's record with the switch and label of the record shown when the
// dialog opened.
using Handed = forms::HandedBack<HueSettings>;

forms::Control openButton(const forms::LiveFormContext& context, OpenHueDialog openDialog,
                          const Handed& back) {
  return forms::listEditorButton(
      context, [](const forms::FormContext& now) { return buttonText(now.engines.hue); },
      [&context, openDialog, back](QWidget* window, forms::FieldEditor& editor) {
        if (!openDialog) return;
        const forms::FormContext& now = context.current();
        const HueSettings opened = now.engines.hue;
        openDialog({opened, GatewayLink::of(now.gatewaySettings), window,
                    forms::keepingSwitchAndLabel<R>(back.to(editor), opened)});
      },
      theme::icon("lightbulb", theme::accentColor()));
}

forms::FormRow<R> openRow(const forms::LiveFormContext& context, const OpenHueDialog& openDialog) {
  return forms::handedRecordRow<R>(
             &R::devices, "Bridge and devices",
             [&context, openDialog](const Handed& back) { return openButton(context, openDialog, back); },
             kOpenHelp)
      .named("open");
}

forms::FormTable<R> hueTable(const forms::LiveFormContext& context, const OpenHueDialog& openDialog) {
  return forms::switchLabelAndDialogRows<R>(kEnabledHelp, kLabelHelp, openRow(context, openDialog));
}

}  // namespace

std::string hueSummary(const HueSettings& settings) {
  const std::string host = settings.bridge().host();
  if (host.empty()) return "No bridge yet";
  const std::size_t count = settings.devices().size();
  return host + ", " + std::to_string(count) + (count == 1 ? " device" : " devices");
}

forms::PropertyFormFactory huePropertiesForm(OpenHueDialog openDialog) {
  return forms::engineForm<&EngineBlockHolders::hue>(
      {"hue-properties", "Philips Hue", kGeneralHelp},
      [openDialog = std::move(openDialog)](const forms::LiveFormContext& context) {
        return hueTable(context, openDialog);
      });
}

// The Hue form of the properties pane: its "Bridge and devices" button opens the Hue dialog modally.
namespace {

const bool registered = forms::registerPropertyForm(
    "HuePropertiesForm", [] { return huePropertiesForm(forms::openModally<HueDialog>); });

}  // namespace

}  // namespace orbisane::views::hue
