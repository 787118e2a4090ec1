#pragma once

#include "orbisane_app_export.h"

#include <functional>

#include "views/forms/PropertyFormSite.h"
#include "views/logic/LogicStudioFormRequest.h"

namespace orbisane::views::logic {

using OpenLogicStudio = std::function<void(const LogicStudioRequest&)>;

// The Logic Studio's form of the Server tree ("logic-studio-properties"): the enabled box, the label and
// the Configure button, which opens the dialog through `open` (wired where the form is registered).
ORBISANE_APP_EXPORT forms::PropertyFormFactory logicStudioPropertiesForm(OpenLogicStudio open);

}  // namespace orbisane::views::logic
