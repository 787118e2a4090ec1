#pragma once

#include <functional>

#include "models/IrSettings.h"
#include "orbisane_app_export.h"
#include "services/GatewayLink.h"
#include "services/IrClient.h"
#include "views/forms/PropertyFormSite.h"

class QWidget;

namespace orbisane::views::ir {

// What the IR dialog is opened with: the IR settings as the form shows them, the gateway as edited
// (the base of every call and the source of the MQTT server shown for the gateway's own broker), the
// window to sit over, the callback that takes every changed record, the one that builds a device's
// remote page, and the client of the gateway calls with its time limits.
struct IrDialogRequest {
  IrSettings settings;
  GatewayLink gateway;
  QWidget* parent = nullptr;
  std::function<void(const IrSettings&)> onChanged;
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
