// The form of the network I/O gateway service: its switch, label, default time-out, KNX switch, and
// the two buttons that open the virtual inputs and network outputs dialogs with the count of each list.
#include "views/netio/NetworkIoGatewayPropertiesForm.h"

#include <utility>

#include "models/NetworkIoGatewaySettings.h"
#include "views/forms/Controls.h"
#include "views/forms/DialogOpener.h"
#include "views/forms/EngineFormWith.h"
#include "views/forms/ListRequestRow.h"
#include "views/forms/OnOffSwitch.h"
#include "views/forms/PropertyFormRegistry.h"
#include "views/forms/ServiceLabelRow.h"
#include "views/netio/NetworkInputsDialog.h"
#include "views/netio/NetworkIoFormControls.h"
#include "views/netio/NetworkOutputsDialog.h"

namespace orbisane::views::netio {

namespace {

using R = NetworkIoGatewaySettings;

constexpr const char* kGeneralHelp =
    "Click any field below to see what it does. Virtual Inputs read values from web services or from "
    "TCP/UDP messages; Network Outputs send commands to other devices. Deploy the project after any change.";
constexpr const char* kTimeoutHelp =
    "The timeout of the commands that have no output of their own (Send HTTP Request, Send TCP/UDP "
    "Command, Wake-on-LAN). Every Virtual Input and Network Output uses its own Timeout.";
constexpr const char* kKnxHelp =
    "Not used by the gateway: only each Virtual Input / Network Output's own 'Use KNX gateway' switch is "
    "consulted.";
constexpr const char* kInputsHelp =
    "Each Virtual Input polls an HTTP endpoint or listens on a TCP/UDP port, picks one value out of every "
    "reply or message, and exposes it as a reusable System Value that pages and Logic Studio can use. "
    "Optionally the value is also written to a KNX group address.";
constexpr const char* kOutputsHelp =
    "Each Network Output sends an HTTP, SOAP, TCP, UDP, UDP multicast or Wake-on-LAN command (SSH is not "
    "supported). It runs from an Action Button, a Logic Studio block, a write on its trigger group address, "
    "or on a Refresh timer.";

constexpr int kMinTimeoutMs = 100;
constexpr int kMaxTimeoutMs = 120000;

constexpr auto kNetworkIo = &EngineBlockHolders::networkIoGateway;

// Each list button opens its dialog with the count of its list; each list the dialog hands back
// becomes the list of the record.
forms::FormTable<R> gatewayTable(const forms::LiveFormContext& context,
                                 const NetworkIoDialogOpeners& openers) {
  using namespace forms;
  return {
      row(&R::enabled, "Enabled", enabledBox(), "").named("enabled"),
      forms::serviceLabelRow<R>(),
      row(&R::defaultTimeoutMs, "Default timeout (ms)", numberField(), kTimeoutHelp)
          .clampedTo(kMinTimeoutMs, kMaxTimeoutMs)
          .named("default-timeout")
          .helpTitled("Default Timeout"),
      row(&R::useKnxGateway, "Run Through KNX Gateway", onOffSwitch(), kKnxHelp).named("use-knx-gateway"),
      listRequestRow<kNetworkIo>(context, &R::inputs, "Configure Virtual Inputs", kInputsHelp, openers.inputs)
          .named("configure-inputs"),
      listRequestRow<kNetworkIo>(context, &R::outputs, "Configure Network Outputs", kOutputsHelp,
                                 openers.outputs)
          .named("configure-outputs"),
  };
}

}  // namespace

forms::PropertyFormFactory networkIoGatewayPropertiesForm(NetworkIoDialogOpeners openers) {
  return forms::engineFormWith<kNetworkIo>(
      {"network-io-gateway-properties", "Network I/O Gateway", kGeneralHelp}, gatewayTable,
      std::move(openers));
}

// The network I/O gateway's form of the properties pane, with the dialogs its two list buttons open modally.
namespace {

const bool registered = forms::registerPropertyForm("NetworkIoGatewayPropertiesForm", [] {
  return networkIoGatewayPropertiesForm(
      {forms::openModally<NetworkInputsDialog>, forms::openModally<NetworkOutputsDialog>});
});

}  // namespace

}  // namespace orbisane::views::netio
