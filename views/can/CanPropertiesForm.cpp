// The form of the gateway's CAN port: its switch, network interface, bitrate and listen-only mode,
// and the two buttons that open the signals and commands dialogs with the count of each list.
#include "views/can/CanPropertiesForm.h"

#include <string>
#include <utility>

#include "models/CanSettings.h"
#include "utils/Text.h"
#include "views/can/CanCommandsDialog.h"
#include "views/can/CanSignalsDialog.h"
#include "views/forms/Controls.h"
#include "views/forms/DialogOpener.h"
#include "views/forms/EngineFormWith.h"
#include "views/forms/ListRequestRow.h"
#include "views/forms/PropertyFormRegistry.h"
#include "views/forms/RowRules.h"

namespace orbisane::views::can {

namespace {

using R = CanSettings;

constexpr const char* kGeneralHelp =
    "Click any field below to see what it does. The CAN interface opens the gateway's CAN port at the chosen "
    "bitrate, reads every frame, turns the signals you describe into values and sends the commands you "
    "describe (classic CAN, not CAN FD). The CAN tab of Diagnostics shows the port and its frames. Deploy "
    "the project after any change.";
constexpr const char* kDeviceHelp = "The Linux network interface of the CAN port, normally can0.";
constexpr const char* kBitrateHelp =
    "Every device on the bus must use the same bitrate. 250 kbit/s and 500 kbit/s are the most common.";
constexpr const char* kListenOnlyHelp =
    "The gateway only listens: it never transmits, not even an acknowledgement. Commands cannot be sent "
    "while this is on. The CAN driver of the Orbisane board does not support this mode: keep it Disabled "
    "there, or the CAN port will not start.";
constexpr const char* kSignalsHelp =
    "Values the gateway reads out of the frames it receives. Each one is a CAN id, a position in the data, "
    "a data type, a scale and an offset, and becomes a reusable value for pages, Logic Studio and KNX.";
constexpr const char* kCommandsHelp =
    "Frames the gateway can send: from an Action Button (Run CAN Command), a Logic Studio block, an "
    "automation, or when a KNX group is written.";

std::vector<forms::Option> bitrateOptions() {
  return {{10000, "10 kbit/s"},   {20000, "20 kbit/s"},   {50000, "50 kbit/s"},
          {100000, "100 kbit/s"}, {125000, "125 kbit/s"}, {250000, "250 kbit/s"},
          {500000, "500 kbit/s"}, {800000, "800 kbit/s"}, {1000000, "1 Mbit/s"}};
}

// A stored bitrate outside the nine shows as its own number until the user picks one.
std::string otherBitrate(const Json& value) {
  return value.is_number_integer() ? std::to_string(value.get<std::int64_t>()) : std::string();
}

// The field keeps the text as typed; the record gets it trimmed.
forms::FormRow<R> deviceRow() {
  return forms::storedTrimmed(
      forms::row(&R::device, "Device", forms::textField(), kDeviceHelp).named("device").hint("can0"));
}

constexpr auto kCan = &EngineBlockHolders::can;

// Each list button opens its dialog with the count of its list; each list the dialog hands back
// becomes the list of the record, reported alone.
forms::FormTable<R> canTable(const forms::LiveFormContext& context, const CanDialogOpeners& openers) {
  using namespace forms;
  return {
      row(&R::enabled, "Enabled", enabledBox(), "").named("enabled"),
      deviceRow(),
      row(&R::bitrate, "Bitrate", dropdown(bitrateOptions(), otherBitrate), kBitrateHelp).named("bitrate"),
      row(&R::listenOnly, "Listen Only", enabledDropdown(), kListenOnlyHelp).named("listen-only"),
      listRequestRow<kCan>(context, &R::canSignals, "Configure Signals", kSignalsHelp, openers.signalList)
          .named("configure-signals")
          .helpTitled("Signals"),
      listRequestRow<kCan>(context, &R::commands, "Configure Commands", kCommandsHelp, openers.commands)
          .named("configure-commands")
          .helpTitled("Commands"),
  };
}

}  // namespace

forms::PropertyFormFactory canPropertiesForm(CanDialogOpeners openers) {
  return forms::engineFormWith<kCan>({"can-properties", "CAN", kGeneralHelp}, canTable, std::move(openers));
}

// The CAN port's form of the properties pane, with the dialogs its two list buttons open modally.
namespace {

const bool registered = forms::registerPropertyForm("CanPropertiesForm", [] {
  return canPropertiesForm({forms::openModally<CanSignalsDialog>, forms::openModally<CanCommandsDialog>});
});

}  // namespace

}  // namespace orbisane::views::can
