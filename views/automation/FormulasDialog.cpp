/*
 * Puts together the editor for a list of formulas. One table binds form rows to members of
 * FormulaExpression, and a list specification adds how an entry is made, labelled and cloned. The
 * constructor hands both to buildList along with the request, and the base dialog drives the
 * callbacks from there.
 */
#include "views/automation/FormulasDialog.h"

#include "views/automation/AutomationDialogParts.h"
#include "views/automation/FormulaVariableCards.h"
#include "views/forms/Controls.h"
#include "views/forms/LinesField.h"
#include "views/forms/ListEditorDialog.h"

namespace orbisane::views::automation {

namespace {

using R = FormulaExpression;

std::vector<forms::Option> sendingOptions() {
  return {{"on-change", "On result change"}, {"on-update", "On new value reception"}};
}

forms::FormTable<R> formulaForm() {
  using namespace forms;
  return {
      section("FORMULA DETAILS"),
      row(&R::name, "Name", textField(), ""),
      row(&R::enabled, "Enabled", toggle("Enabled"), ""),
      row(&R::expression, "Expression", linesField({.lines = 3}), "")
          .hint("Example: (a + 11) * 32640 / 1000"),
      row(&R::outputSending, "Output Sending Behaviour", pickedDropdown(sendingOptions()), ""),
      row(&R::outputGroup, "Output Group", knxAddressOnlyField(), "").hint("0/4/116"),
      row(&R::outputDataType, "Type", pickedDropdown(formulaDatapointTypes()), ""),
      row(&R::variables, "Variables", formulaVariableCards(), ""),
  };
}

forms::ListFormSpec<R> formulasSpec() {
  forms::ListFormSpec<R> spec;
  spec.form = formulaForm();
  // The number is lowered by one on its way to createFormulaExpression, so 1 is passed on as 0.
  // The cast to int comes before the subtraction, which keeps it signed.
  spec.newItem = [](std::size_t number) { return createFormulaExpression(static_cast<int>(number) - 1); };
  spec.row = &FormulasDialog::rowText;
  spec.clone = [](const R& source, const std::vector<R>&) { return FormulasDialog::cloned(source); };
  return spec;
}

}  // namespace

std::string FormulasDialog::rowText(const FormulaExpression& formula, std::size_t index) {
  // "Formula" stands in for an empty name in the text only, the formula keeps its empty name.
  // Index 1 with no name and switched off reads "2 - Formula (Disabled)".
  const std::string name = formula.name().empty() ? "Formula" : formula.name();
  return std::to_string(index + 1) + " - " + name + " (" + (formula.enabled() ? "Enabled" : "Disabled") + ")";
}

FormulaExpression FormulasDialog::cloned(const FormulaExpression& source) {
  const R copy = R::fromJson(source.toJson());
  std::vector<FormulaVariable> variables = copy.variables();
  // with() hands back a changed variable, so its result must be assigned to the element for the
  // new id to stick. Without new ids the clone's cards would carry the same object names as the
  // source's.
  for (FormulaVariable& variable : variables)
    variable = variable.with(&FormulaVariable::id, newFormulaVariableId());
  // The suffix is added without looking at other names: "Heating" becomes "Heating Copy", and
  // cloning that gives "Heating Copy Copy".
  return copy.with(&R::id, newFormulaExpressionId())
      .with(&R::name, copy.name() + " Copy")
      .with(&R::variables, std::move(variables));
}

FormulasDialog::FormulasDialog(const FormulasRequest& request, QWidget* parent)
    : ListDialog(request, parent) {
  buildList({.key = "formulas",
             .title = "Formula Engine",
             .subtitle = "Compute derived KNX values from expressions over one or more input variables.",
             .size = {1080, 720},
             .listWidth = 280,
             .countWord = "FORMULAS",
             .itemName = "formula",
             .addFirstText = "Add first formula",
             .closedByOutsideClick = true},
            formulasSpec(), request);
}

}  // namespace orbisane::views::automation
