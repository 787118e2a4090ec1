#pragma once

#include "models/FormulaExpression.h"
#include "orbisane_app_export.h"
#include "views/automation/ServiceListFormRequest.h"
#include "views/forms/PropertyFormSite.h"

namespace orbisane::views::automation {

using FormulasRequest = ServiceListRequest<FormulaExpression>;

// The formula engine's form of the Server tree ("formula-engine-properties"): the enabled box, the
// label and the "Configure Formula Engine (n)" button, which opens the formulas editor through
// `open` (wired where the form is registered).
ORBISANE_APP_EXPORT forms::PropertyFormFactory formulaEnginePropertiesForm(
    OpenServiceList<FormulaExpression> open);

}  // namespace orbisane::views::automation
