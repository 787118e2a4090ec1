#pragma once

#include "models/AutomationItem.h"
#include "orbisane_app_export.h"
#include "views/forms/ListRequest.h"
#include "views/forms/PropertyFormSite.h"

namespace orbisane::views::automation {

using AutomationsRequest = forms::ListRequest<AutomationItem>;

// The automation service's form of the Server tree ("automation-properties"): the enabled box, the
// label and the "Configure Automations (n)" button, which opens the automations editor through `open`
// (wired where the form is registered).
ORBISANE_APP_EXPORT forms::PropertyFormFactory automationPropertiesForm(
    forms::OpenListRequest<AutomationItem> open);

}  // namespace orbisane::views::automation
