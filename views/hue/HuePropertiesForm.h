#pragma once

#include <functional>

#include "models/HueSettings.h"
#include "orbisane_app_export.h"
#include "services/GatewayLink.h"
#include "views/forms/PropertyFormSite.h"

class QWidget;

namespace orbisane::views::hue {

// What the Hue dialog is opened with: the settings as the project holds them, the gateway as edited,
// the window to sit over and the callback that takes every record the dialog hands back.
struct HueDialogRequest {
  HueSettings settings;
  GatewayLink gateway;
  QWidget* parent = nullptr;
  std::function<void(const HueSettings&)> onChanged;
};

// Opens the Hue dialog (modally) for the request.
using OpenHueDialog = std::function<void(const HueDialogRequest&)>;

// "No bridge yet", or the bridge's host and the number of devices ("192.168.1.50, 1 device").
ORBISANE_APP_EXPORT std::string hueSummary(const HueSettings& settings);

// The Hue form of the Server tree ("hue-properties"): the service switch, its label and the button
// that opens the Hue dialog through `openDialog` (wired where the form is registered). Every record the
// dialog hands back keeps the switch and label of the record shown when the dialog opened.
ORBISANE_APP_EXPORT forms::PropertyFormFactory huePropertiesForm(OpenHueDialog openDialog);

}  // namespace orbisane::views::hue
