#pragma once

#include "models/FormulaExpression.h"
#include "orbisane_app_export.h"
#include "views/forms/ListRequest.h"
#include "views/forms/PropertyFormSite.h"

namespace orbisane::views::automation {

using FormulasRequest = forms::ListRequest<FormulaExpression>;

// The formula engine's form of the Server tree ("formula-engine-properties"): the enabled box, the
// label and the "Configure Formula Engine (n)" button, which opens the formulas editor through
// `open` (wired where the form is registered).
ORBISANE_APP_EXPORT forms::PropertyFormFactory formulaEnginePropertiesForm(
    forms::OpenListRequest<FormulaExpression> open);

}  // namespace orbisane::views::automation
