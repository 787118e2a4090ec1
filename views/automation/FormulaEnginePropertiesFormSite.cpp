// Where the formula engine's form is registered: its Configure button opens the formulas editor modally.
#include "views/automation/FormulaEnginePropertiesForm.h"
#include "views/automation/FormulasDialog.h"
#include "views/forms/PropertyFormRegistry.h"

namespace orbisane::views::automation {

namespace {

void openFormulas(const FormulasRequest& request) {
  FormulasDialog dialog(request, request.parent);
  dialog.exec();
}

const bool registered =
    forms::registerPropertyForm("FormulaEnginePropertiesForm", formulaEnginePropertiesForm(openFormulas));

}  // namespace

}  // namespace orbisane::views::automation
