// The form of the gateway's Apple TV service: its switch, its label and the button that opens the
// Apple TV dialog, where the TVs are found, paired, added and given a remote-control page.
#include "views/appletv/AppleTvPropertiesForm.h"

#include <memory>
#include <string>
#include <utility>

#include <QPushButton>

#include "theme/Icons.h"
#include "theme/Palette.h"
#include "views/appletv/AppleTvDialog.h"
#include "views/controls/DialogParts.h"
#include "views/forms/Controls.h"
#include "views/forms/DialogOpener.h"
#include "views/forms/EngineForm.h"
#include "views/forms/FieldControl.h"
#include "views/forms/HandedBackRow.h"
#include "views/forms/ListEditorButton.h"
#include "views/forms/PropertyFormRegistry.h"
#include "views/forms/ServiceDialogRows.h"

namespace orbisane::views::appletv {

namespace {

using R = AppleTvSettings;

constexpr const char* kGeneralHelp =
    "Control the Apple TVs of the house from the app: the arrows, select, menu, home, play and pause, "
    "volume, power and launching an app, and see what is playing. The gateway finds an Apple TV on its "
    "network and pairs with it once; the pairing keys stay on the gateway. Apple has no public "
    "documentation for this and can change it with a tvOS update. Click any field below to see what it "
    "does. Deploy the project after any change.";
constexpr const char* kEnabledHelp =
    "Turns the Apple TV service on or off. Off by default. When it is off the gateway does not connect to "
    "any Apple TV.";
constexpr const char* kLabelHelp = "This service's own name, shown in the Server tree.";
constexpr const char* kOpenHelp =
    "Find the Apple TVs on the gateway network, pair with them (a PIN appears on the TV, once for the "
    "remote and once for apps and power), add them to the project, and create a page with the remote.";

// The button hands the row the dialog's record with the switch and label of the record shown when it
// opened.
using Handed = forms::HandedBack<AppleTvSettings>;

forms::Control openButton(const forms::LiveFormContext& context, OpenAppleTvDialog openDialog,
                          const Handed& back) {
  return forms::listEditorButton(
      context,
      [](const forms::FormContext& now) {
        return QString::fromStdString(appleTvButtonText(now.engines.appletv));
      },
      [&context, openDialog, back](QWidget* window, forms::FieldEditor& editor) {
        if (!openDialog) return;
        const forms::FormContext& now = context.current();
        const AppleTvSettings opened = now.engines.appletv;
        // The dialog may outlive the form: "Create remote page" makes the new page the one the pane shows.
        AppleTvDialogRequest request{opened,
                                     GatewayLink::of(now.gatewaySettings),
                                     window,
                                     forms::keepingSwitchAndLabel<R>(back.to(editor), opened),
                                     {}};
        openDialog(request);
      },
      theme::icon("tv", theme::accentColor()));
}

forms::FormRow<R> openRow(const forms::LiveFormContext& context, const OpenAppleTvDialog& openDialog) {
  return forms::handedRecordRow<R>(
             &R::devices, "Apple TVs",
             [&context, openDialog](const Handed& back) { return openButton(context, openDialog, back); },
             kOpenHelp)
      .named("open");
}

forms::FormTable<R> appleTvTable(const forms::LiveFormContext& context, const OpenAppleTvDialog& openDialog) {
  return forms::switchLabelAndDialogRows<R>(kEnabledHelp, kLabelHelp, openRow(context, openDialog));
}

}  // namespace

std::string appleTvButtonText(const AppleTvSettings& settings) {
  const std::size_t count = settings.devices().size();
  return "Apple TVs (" + std::to_string(count) + (count == 1 ? " device)" : " devices)");
}

forms::PropertyFormFactory appleTvPropertiesForm(OpenAppleTvDialog openDialog) {
  return forms::engineForm<&EngineBlockHolders::appletv>(
      {"appletv-properties", "Apple TV", kGeneralHelp},
      [openDialog = std::move(openDialog)](const forms::LiveFormContext& context) {
        return appleTvTable(context, openDialog);
      });
}

// The Apple TV form of the properties pane: its button opens the Apple TV dialog modally, whose
// "Create remote page" has the editing state make the page.
namespace {

forms::PropertyForm makeForm(const forms::PropertyFormSite& site) {
  return appleTvPropertiesForm([create = site.edit.createAppletvRemote](AppleTvDialogRequest request) {
    request.onCreateRemote = create;
    forms::openModally<AppleTvDialog>(request);
  })(site);
}

const bool registered = forms::registerPropertyForm("AppleTvPropertiesForm", [] { return makeForm; });

}  // namespace

}  // namespace orbisane::views::appletv
