// The formula engine's form in the Server tree: its switch, its label and the button that opens the
// formulas editor with the number of formulas.
#include "views/automation/FormulaEnginePropertiesForm.h"

#include <utility>

#include "models/FormulaEngineSettings.h"
#include "views/automation/FormulasDialog.h"
#include "views/automation/ServiceListForm.h"
#include "views/forms/DialogOpener.h"
#include "views/forms/PropertyFormRegistry.h"

namespace orbisane::views::automation {

forms::PropertyFormFactory formulaEnginePropertiesForm(forms::OpenListRequest<FormulaExpression> open) {
  return serviceListForm<&EngineBlockHolders::formulaEngine>(
      {.spec =
           {"formula-engine-properties", "Formula Engine",
            "Click any field to see what it does. The gateway evaluates every configured formula over its "
            "live input variables, read from KNX telegrams, and writes the result to the formula's output "
            "group."},
       .labelHelp = "The name of this service, as the project shows it.",
       .caption = "Configure Formula Engine",
       .listHelp =
           "Each formula evaluates a plain arithmetic expression such as (a + 11) * 32640 / 1000 over its "
           "own named input variables and writes the result to its output group. The gateway evaluates "
           "the formulas with its own expression parser and runs no script: it tracks each variable's "
           "live value from KNX telegrams and computes the formula again on every update."},
      &FormulaEngineSettings::expressions, std::move(open));
}

// The formula engine's form of the properties pane: its Configure button opens the formulas editor modally.
namespace {

const bool registered = forms::registerPropertyForm("FormulaEnginePropertiesForm", [] {
  return formulaEnginePropertiesForm(forms::openModally<FormulasDialog>);
});

}  // namespace

}  // namespace orbisane::views::automation
