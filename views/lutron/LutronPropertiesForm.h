#pragma once

#include <functional>

#include "models/LutronSettings.h"
#include "orbisane_app_export.h"
#include "views/forms/PropertyFormSite.h"

class QWidget;

namespace orbisane::views::lutron {

// What the devices dialog is opened with: the Lutron record the form shows, the window to sit over
// and the callback that takes every record the dialog hands back (with the form's connection fields
// put over it).
struct LutronDialogRequest {
  LutronSettings settings;
  QWidget* parent = nullptr;
  std::function<void(const LutronSettings&)> onChanged;
};

// Opens the devices dialog (modally) for the request.
using OpenLutronDialog = std::function<void(const LutronDialogRequest&)>;

// The Lutron engine's form of the Server tree ("lutron-properties"): the service switch, the label,
// the system and the processor's connection, and the button that opens the devices dialog through
// `openDialog` (wired where the form is registered).
ORBISANE_APP_EXPORT forms::PropertyFormFactory lutronPropertiesForm(OpenLutronDialog openDialog);

// The record the dialog handed back with the seven connection fields (enabled, label, system, host,
// port, user name, password) of the record the form showed when it opened the dialog.
ORBISANE_APP_EXPORT LutronSettings withConnectionOf(const LutronSettings& fromDialog,
                                                    const LutronSettings& shown);

}  // namespace orbisane::views::lutron
