#pragma once

#include <functional>

#include "models/HueSettings.h"
#include "orbisane_app_export.h"
#include "views/forms/PropertyFormSite.h"
#include "views/forms/ServiceDialogRequest.h"

namespace orbisane::views::hue {

// What the Hue dialog is opened with.
using HueDialogRequest = forms::ServiceDialogRequest<HueSettings>;

// Opens the Hue dialog (modally) for the request.
using OpenHueDialog = std::function<void(const HueDialogRequest&)>;

// "No bridge yet", or the bridge's host and the number of devices ("192.168.1.50, 1 device").
ORBISANE_APP_EXPORT std::string hueSummary(const HueSettings& settings);

// The Hue form of the Server tree ("hue-properties"): the service switch, its label and the button
// that opens the Hue dialog through `openDialog` (wired where the form is registered). Every record the
// dialog hands back keeps the switch and label of the record shown when the dialog opened.
ORBISANE_APP_EXPORT forms::PropertyFormFactory huePropertiesForm(OpenHueDialog openDialog);

}  // namespace orbisane::views::hue
