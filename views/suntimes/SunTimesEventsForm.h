#pragma once

#include "orbisane_app_export.h"
#include "views/forms/PropertyFormSite.h"
#include "views/suntimes/SunActionsFormRequest.h"

namespace orbisane::views::suntimes {

// The solar engine's form of the Server tree: each of its four nodes shows one section ("Solar
// Engine", "Solar Events", "Muslim Prayer Times", "Christian Events"), named "sun-times-properties".
// Every change goes to the editing state as a whole record and waits for the autosave; "Edit
// Actions..." opens the section's actions editor through `openEditor` and writes what it hands back.
ORBISANE_APP_EXPORT forms::PropertyFormFactory sunTimesEventsForm(SunActionsEditorOpener openEditor);

}  // namespace orbisane::views::suntimes
