#pragma once

#include <functional>

#include "models/AppleTvSettings.h"
#include "orbisane_app_export.h"
#include "views/forms/PropertyFormSite.h"
#include "views/forms/ServiceDialogRequest.h"

namespace orbisane::views::appletv {

// What the Apple TV dialog is opened with: that of every service dialog, and the callback that makes a
// remote-control page for a TV of the project.
struct AppleTvDialogRequest : forms::ServiceDialogRequest<AppleTvSettings> {
  std::function<void(const AppleTvDevice&)> onCreateRemote;
};

// Opens the Apple TV dialog (modally) for the request.
using OpenAppleTvDialog = std::function<void(const AppleTvDialogRequest&)>;

// "Apple TVs (1 device)", "Apple TVs (0 devices)": every TV of the project counts, enabled or not.
ORBISANE_APP_EXPORT std::string appleTvButtonText(const AppleTvSettings& settings);

// The Apple TV form of the Server tree ("appletv-properties"): the service switch, its label and the
// button that opens the Apple TV dialog through `openDialog`, which fills in the remote-page callback
// (wired where the form is registered). Every record the dialog hands back keeps the switch and label
// of the record shown when the dialog opened, and reaches the project also once the pane shows another
// form ("Create remote page" makes the new page the active one).
ORBISANE_APP_EXPORT forms::PropertyFormFactory appleTvPropertiesForm(OpenAppleTvDialog openDialog);

}  // namespace orbisane::views::appletv
