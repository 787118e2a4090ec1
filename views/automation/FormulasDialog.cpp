#include "views/automation/FormulasDialog.h"

#include <QVBoxLayout>

#include "views/automation/AutomationDialogParts.h"
#include "views/automation/FormulaVariableCards.h"
#include "views/controls/OutsideClickClose.h"
#include "views/controls/ProjectKnxAddressesScope.h"
#include "views/forms/Controls.h"
#include "views/forms/LinesField.h"
#include "views/forms/ListEditorDialog.h"
#include "views/forms/ListForm.h"

namespace orbisane::views::automation {

namespace {

using R = FormulaExpression;

constexpr int kWidth = 1080;
constexpr int kHeight = 720;
constexpr int kListWidth = 280;
constexpr const char* kKey = "formulas";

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
      row(&R::outputGroup, "Output Group", knxAddressField(), "").hint("0/4/116"),
      row(&R::outputDataType, "Type", pickedDropdown(formulaDatapointTypes()), ""),
      row(&R::variables, "Variables", formulaVariableCards(), ""),
  };
}

forms::ListFormSpec<R> formulasSpec() {
  forms::ListFormSpec<R> spec;
  spec.key = kKey;
  spec.form = formulaForm();
  spec.newItem = [](std::size_t number) { return createFormulaExpression(static_cast<int>(number) - 1); };
  spec.row = [](const R& formula, std::size_t index) {
    return forms::ListRow{FormulasDialog::rowText(formula, index), {}, false};
  };
  spec.clone = [](const R& source, const std::vector<R>&) { return FormulasDialog::cloned(source); };
  spec.clonePlace = forms::ClonePlace::AfterSource;
  spec.afterRemove = forms::SelectAfterRemove::SamePlace;
  spec.countHeading = [](std::size_t count) { return "FORMULAS (" + std::to_string(count) + ")"; };
  spec.emptyText = {};
  spec.look.addBesideHeading = true;
  spec.look.listWidth = kListWidth;
  spec.look.scrolledDetail = true;
  spec.id = [](const R& formula) { return formula.id(); };
  spec.formNames = "formula-form-";
  spec.fieldNames = "formula";
  spec.idInFieldNames = false;
  return spec;
}

}  // namespace

std::string FormulasDialog::rowText(const FormulaExpression& formula, std::size_t index) {
  const std::string name = formula.name().empty() ? "Formula" : formula.name();
  return std::to_string(index + 1) + " - " + name + " (" + (formula.enabled() ? "Enabled" : "Disabled") + ")";
}

FormulaExpression FormulasDialog::cloned(const FormulaExpression& source) {
  const R copy = R::fromJson(source.toJson());
  std::vector<FormulaVariable> variables = copy.variables();
  for (FormulaVariable& variable : variables)
    variable = variable.with(&FormulaVariable::id, newFormulaVariableId());
  return copy.with(&R::id, newFormulaExpressionId())
      .with(&R::name, copy.name() + " Copy")
      .with(&R::variables, std::move(variables));
}

FormulasDialog::FormulasDialog(const FormulasRequest& request, QWidget* parent) : QDialog(parent) {
  setFixedSize(kWidth, kHeight);
  new ProjectKnxAddressesScope(this, request.knxGroupAddresses);
  QVBoxLayout* column = forms::listDialogColumn(
      this, kKey, "Formula Engine",
      "Compute derived KNX values from expressions over one or more input variables.");
  list_ = new forms::ListForm<R>(formulasSpec(), request.items, request.onChanged, this);
  forms::addFirstItemButton(*list_, kKey, "Add first formula");
  column->addWidget(list_, 1);
  forms::addListDialogFooter(this, column, kKey);
  closeOnOutsideClick(this);
}

FormulasDialog::~FormulasDialog() = default;

std::optional<std::string> FormulasDialog::selectedId() const {
  const std::optional<std::size_t> selected = list_->selected();
  if (!selected) return std::nullopt;
  return list_->items()[*selected].id();
}

}  // namespace orbisane::views::automation
