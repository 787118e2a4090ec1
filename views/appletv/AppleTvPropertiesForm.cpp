// The form of the gateway's Apple TV service: its switch, its label and the button that opens the
// Apple TV dialog, where the TVs are found, paired, added and given a remote-control page.
#include "views/appletv/AppleTvPropertiesForm.h"

#include <string>
#include <utility>

#include "theme/Icons.h"
#include "theme/Palette.h"
#include "views/appletv/AppleTvDialog.h"
#include "views/forms/Controls.h"
#include "views/forms/DialogOpener.h"
#include "views/forms/EngineFormWith.h"
#include "views/forms/PropertyFormRegistry.h"
#include "views/forms/RecordDialogRow.h"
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
constexpr const char* kOpenHelp =
    "Find the Apple TVs on the gateway network, pair with them (a PIN appears on the TV, once for the "
    "remote and once for apps and power), add them to the project, and create a page with the remote.";

// The dialog may outlive the form: "Create remote page" makes the new page the one the pane shows.
forms::FormRow<R> openRow(const forms::LiveFormContext& context, const OpenAppleTvDialog& openDialog) {
  return forms::recordDialogRow<&EngineBlockHolders::appletv>(
      context, &R::devices, "Apple TVs", kOpenHelp,
      [](const R& settings) { return QString::fromStdString(appleTvButtonText(settings)); },
      theme::icon("tv", theme::accentColor()),
      [openDialog](const forms::RecordDialogPress<R>& press) {
        if (openDialog) openDialog({forms::serviceDialogRequest(press), {}});
      });
}

forms::FormTable<R> appleTvTable(const forms::LiveFormContext& context, const OpenAppleTvDialog& openDialog) {
  return forms::switchLabelAndDialogRows<R>(kEnabledHelp, openRow(context, openDialog));
}

}  // namespace

std::string appleTvButtonText(const AppleTvSettings& settings) {
  const std::size_t count = settings.devices().size();
  return "Apple TVs (" + std::to_string(count) + (count == 1 ? " device)" : " devices)");
}

forms::PropertyFormFactory appleTvPropertiesForm(OpenAppleTvDialog openDialog) {
  return forms::engineFormWith<&EngineBlockHolders::appletv>({"appletv-properties", "Apple TV", kGeneralHelp},
                                                             appleTvTable, std::move(openDialog));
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
