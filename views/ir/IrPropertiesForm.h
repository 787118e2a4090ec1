#pragma once

#include <functional>

#include "models/IrSettings.h"
#include "orbisane_app_export.h"
#include "services/IrClient.h"
#include "views/forms/PropertyFormSite.h"
#include "views/forms/ServiceDialogRequest.h"

namespace orbisane::views::ir {

// What the IR dialog is opened with: that of every service dialog (the gateway as edited is the base of
// every call and the source of the MQTT server shown for the gateway's own broker), the callback that
// builds a device's remote page, and the client of the gateway calls with its time limits.
struct IrDialogRequest : forms::ServiceDialogRequest<IrSettings> {
  std::function<void(const IrDevice&)> onCreateRemote;
  IrClient client;
};

// Opens the IR dialog (modally) for the request.
using OpenIrDialog = std::function<void(const IrDialogRequest&)>;

// The IR Control form of the Server tree ("ir-properties"): the switch, the label and the button that
// counts the blasters and devices and opens the dialog through `openDialog` (wired where the form is
// registered). Every record the dialog hands back takes the switch and label the form had when the
// dialog opened.
ORBISANE_APP_EXPORT forms::PropertyFormFactory irPropertiesForm(OpenIrDialog openDialog);

}  // namespace orbisane::views::ir
