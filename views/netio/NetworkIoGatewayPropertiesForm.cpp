// The form of the network I/O gateway service: its switch, label, default time-out, KNX switch, and
// the two buttons that open the virtual inputs and network outputs dialogs with the count of each list.
#include "views/netio/NetworkIoGatewayPropertiesForm.h"

#include <memory>
#include <string>
#include <utility>

#include "models/NetworkIoGatewaySettings.h"
#include "views/forms/Controls.h"
#include "views/forms/DialogOpener.h"
#include "views/forms/EngineForm.h"
#include "views/forms/FieldControl.h"
#include "views/forms/HandedBackRow.h"
#include "views/forms/ListEditorButton.h"
#include "views/forms/OnOffSwitch.h"
#include "views/forms/PropertyFormRegistry.h"
#include "views/netio/NetworkInputsDialog.h"
#include "views/netio/NetworkIoFormControls.h"
#include "views/netio/NetworkOutputsDialog.h"

namespace orbisane::views::netio {

namespace {

using R = NetworkIoGatewaySettings;

constexpr const char* kGeneralHelp =
    "Click any field below to see what it does. Virtual Inputs read values from web services or from "
    "TCP/UDP messages; Network Outputs send commands to other devices. Deploy the project after any change.";
constexpr const char* kLabelHelp = "This service's own name, shown in the Server tree.";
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

// Stores a list a dialog hands back into the project's record, straight through the editing state:
// the list is copied once into the record, and the form takes the record on the refresh that follows.
class ListStore {
 public:
  explicit ListStore(const forms::PropertyFormSite& site)
      : held_(&site.engines), update_(forms::engineUpdate<&EngineBlockHolders::networkIoGateway>(site)) {}

  template <class Item>
  void store(ReadOnly<std::vector<Item>> R::*member, const std::vector<Item>& items) const {
    update_(held_->networkIoGateway.with(member, items), R::saveRuleOf(member));
  }

 private:
  const EngineBlockHolders* held_;
  std::function<void(const R&, SaveRule)> update_;
};

// One of the two lists of the service, edited in its own dialog.
template <class Item>
struct ListButton {
  ReadOnly<std::vector<Item>> R::*member;
  const char* caption;  // "Configure Virtual Inputs"
  std::function<void(const NetworkIoListRequest<Item>&)> open;

  QString text(const forms::FormContext& now) const {
    const std::vector<Item>& items = (now.engines.networkIoGateway.*member)();
    return QString::fromUtf8(caption) + " (" + QString::number(items.size()) + ")";
  }
};

// The outlined button that opens the dialog; its count follows the record while the dialog is open,
// and each list the dialog hands back becomes the list of the record.
template <class Item>
forms::Control listButton(const forms::LiveFormContext& context, ListButton<Item> spec, ListStore lists) {
  return forms::listEditorButton(
      context, [spec](const forms::FormContext& now) { return spec.text(now); },
      [&context, spec, lists](QWidget* window, forms::FieldEditor&) {
        if (!spec.open) return;
        const forms::FormContext& now = context.current();
        spec.open(
            {(now.engines.networkIoGateway.*spec.member)(), now.engines.knxGroupAddresses, window,
             [member = spec.member, lists](const std::vector<Item>& items) { lists.store(member, items); }});
      });
}

// The button's row: named and helped like a field of the list; it reports nothing itself.
template <class Item>
forms::FormRow<R> listRow(const forms::LiveFormContext& context, ListButton<Item> spec, ListStore lists,
                          const char* name, const char* help) {
  const auto member = spec.member;
  const char* caption = spec.caption;
  return forms::dialogButtonRow(member, caption, listButton(context, std::move(spec), lists), help)
      .named(name);
}

forms::FormTable<R> gatewayTable(const forms::LiveFormContext& context, const NetworkIoDialogOpeners& openers,
                                 ListStore lists) {
  using namespace forms;
  return {
      row(&R::enabled, "Enabled", enabledBox(), "").named("enabled"),
      row(&R::label, "Label", textField(), kLabelHelp).named("label"),
      row(&R::defaultTimeoutMs, "Default timeout (ms)", numberField(), kTimeoutHelp)
          .clampedTo(kMinTimeoutMs, kMaxTimeoutMs)
          .named("default-timeout")
          .helpTitled("Default Timeout"),
      row(&R::useKnxGateway, "Run Through KNX Gateway", onOffSwitch(), kKnxHelp).named("use-knx-gateway"),
      listRow<NetworkInput>(context, {&R::inputs, "Configure Virtual Inputs", openers.inputs}, lists,
                            "configure-inputs", kInputsHelp),
      listRow<NetworkOutput>(context, {&R::outputs, "Configure Network Outputs", openers.outputs}, lists,
                             "configure-outputs", kOutputsHelp),
  };
}

}  // namespace

forms::PropertyFormFactory networkIoGatewayPropertiesForm(NetworkIoDialogOpeners openers) {
  return [openers = std::move(openers)](const forms::PropertyFormSite& site) {
    const ListStore lists(site);
    const forms::PropertyFormFactory make = forms::engineForm<&EngineBlockHolders::networkIoGateway>(
        {"network-io-gateway-properties", "Network I/O Gateway", kGeneralHelp},
        [openers, lists](const forms::LiveFormContext& context) {
          return gatewayTable(context, openers, lists);
        });
    return make(site);
  };
}

// The network I/O gateway's form of the properties pane, with the dialogs its two list buttons open modally.
namespace {

const bool registered = forms::registerPropertyForm("NetworkIoGatewayPropertiesForm", [] {
  return networkIoGatewayPropertiesForm(
      {forms::openModally<NetworkInputsDialog>, forms::openModally<NetworkOutputsDialog>});
});

}  // namespace

}  // namespace orbisane::views::netio
