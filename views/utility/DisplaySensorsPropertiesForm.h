#pragma once

#include "orbisane_app_export.h"
#include "views/forms/PropertyFormSite.h"

namespace orbisane::views::utility {

// The display sensors' form of the Server tree ("display-sensors-properties"): its switch and label,
// a card per display with its user and two group addresses, "Add Display" and the footnote.
ORBISANE_APP_EXPORT forms::PropertyFormFactory displaySensorsPropertiesForm();

}  // namespace orbisane::views::utility
