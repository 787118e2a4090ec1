// The form of IR Control: the service's switch and label, and the button that counts the blasters and
// devices and opens the IR dialog, where everything else is edited.
#include "views/ir/IrPropertiesForm.h"

#include <string>
#include <utility>

#include "theme/Icons.h"
#include "views/forms/Controls.h"
#include "views/forms/DialogOpener.h"
#include "views/forms/EngineFormWith.h"
#include "views/forms/PropertyFormRegistry.h"
#include "views/forms/RecordDialogRow.h"
#include "views/forms/ServiceDialogRows.h"
#include "views/ir/IrDialog.h"

namespace orbisane::views::ir {

namespace {

using R = IrSettings;

constexpr const char* kGeneralHelp =
    "WiFi infrared blasters placed near the TV and the other devices, and the remotes you build for them. "
    "A remote is a page of buttons: each button sends the code the blaster learned from the real remote. "
    "The blasters connect to the MQTT broker of the gateway. Click any field below to see what it does. "
    "Deploy the project after any change.";
constexpr const char* kEnabledHelp =
    "Turns the IR Control service on or off. Off by default. When it is off the gateway does not talk to "
    "any IR blaster.";
constexpr const char* kDialogHelp =
    "Add the WiFi infrared blasters and the devices they control (a TV, a set-top box...), choose the "
    "buttons each device has, learn the code of each button from its real remote, and create the page "
    "with the remote.";

QString counted(std::size_t count, const char* one, const char* many) {
  return QString::number(count) + " " + (count == 1 ? one : many);
}

QString dialogButtonText(const IrSettings& settings) {
  return "Blasters and devices (" + counted(settings.blasters().size(), "blaster", "blasters") + ", " +
         counted(settings.devices().size(), "device", "devices") + ")";
}

struct DialogWiring {
  OpenIrDialog open;
  std::function<void(const IrDevice&)> createRemote;  // builds the remote pages
};

// The dialog may outlive the form: "Create remote page" makes the new page the one the pane shows.
void openDialog(const forms::RecordDialogPress<R>& press, const DialogWiring& wiring) {
  if (!wiring.open) return;
  const auto createRemote = [create = wiring.createRemote](const IrDevice& device) {
    if (create) create(device);
  };
  wiring.open({forms::serviceDialogRequest(press), createRemote, {}});
}

// The blasters and devices, edited together in the dialog.
forms::FormRow<R> dialogRow(const forms::LiveFormContext& context, const DialogWiring& wiring) {
  return forms::recordDialogRow<&EngineBlockHolders::ir>(
      context, &R::blasters, "Blasters and devices", kDialogHelp, dialogButtonText,
      theme::icon("settings_remote", QColor("#374151"), 18),
      [wiring](const forms::RecordDialogPress<R>& press) { openDialog(press, wiring); }, &R::devices);
}

forms::FormTable<R> irTable(const forms::LiveFormContext& context, const DialogWiring& wiring) {
  return forms::switchLabelAndDialogRows<R>(kEnabledHelp, dialogRow(context, wiring));
}

}  // namespace

forms::PropertyFormFactory irPropertiesForm(OpenIrDialog openDialog) {
  return [openDialog = std::move(openDialog)](const forms::PropertyFormSite& site) {
    const forms::PropertyFormFactory make =
        forms::engineFormWith<&EngineBlockHolders::ir>({"ir-properties", "IR Control", kGeneralHelp}, irTable,
                                                       DialogWiring{openDialog, site.edit.createIrRemote});
    return make(site);
  };
}

// The IR Control form of the properties pane: its button opens the IR dialog modally.
namespace {

const bool registered = forms::registerPropertyForm(
    "IrPropertiesForm", [] { return irPropertiesForm(forms::openModally<IrDialog>); });

}  // namespace

}  // namespace orbisane::views::ir
