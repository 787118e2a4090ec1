#include "views/automation/AutomationsDialog.h"

#include <QVBoxLayout>

#include "views/automation/AutomationDialogParts.h"
#include "views/automation/AutomationStepsEditor.h"
#include "views/controls/OutsideClickClose.h"
#include "views/controls/ProjectKnxAddressesScope.h"
#include "views/forms/Controls.h"
#include "views/forms/ListEditorDialog.h"
#include "views/forms/ListForm.h"

namespace orbisane::views::automation {

namespace {

using R = AutomationItem;

constexpr int kWidth = 940;
constexpr int kHeight = 700;
constexpr int kListWidth = 280;
constexpr const char* kKey = "automations";

std::vector<forms::Option> retriggerOptions() {
  return {{"restart", "Restart from beginning"},
          {"ignore", "Ignore while running"},
          {"cancel", "Cancel without restarting"}};
}

forms::FormTable<R> automationForm() {
  using namespace forms;
  return {
      section("RULE DETAILS"),
      row(&R::name, "Name", textField(), ""),
      row(&R::enabled, "Enabled", toggle("Enabled"), ""),
      row(&R::triggerGroupAddress, "Trigger Group", knxAddressField(), "").hint("1/1/1"),
      row(&R::dataType, "Trigger Data Type", pickedDropdown(automationDatapointTypes()), ""),
      row(&R::triggerValue, "Trigger Value", textField(), "").hint("blank = any value"),
      row(&R::onRetrigger, "On Retrigger", pickedDropdown(retriggerOptions()), ""),
      row(&R::steps, "Steps", AutomationStepsEditor::control(), ""),
  };
}

forms::ListFormSpec<R> automationsSpec() {
  forms::ListFormSpec<R> spec;
  spec.key = kKey;
  spec.form = automationForm();
  spec.newItem = [](std::size_t number) { return createAutomationItem(static_cast<int>(number)); };
  spec.row = [](const R& automation, std::size_t index) {
    return forms::ListRow{AutomationsDialog::rowText(automation, index), {}, false};
  };
  spec.clone = [](const R& source, const std::vector<R>&) { return AutomationsDialog::cloned(source); };
  spec.clonePlace = forms::ClonePlace::AfterSource;
  spec.afterRemove = forms::SelectAfterRemove::SamePlace;
  spec.countHeading = [](std::size_t count) { return "AUTOMATIONS (" + std::to_string(count) + ")"; };
  spec.emptyText = {};
  spec.look.addBesideHeading = true;
  spec.look.listWidth = kListWidth;
  spec.look.scrolledDetail = true;
  spec.id = [](const R& automation) { return automation.id(); };
  spec.formNames = "automation-form-";
  spec.fieldNames = "automation";
  spec.idInFieldNames = false;
  return spec;
}

}  // namespace

std::string AutomationsDialog::rowText(const AutomationItem& automation, std::size_t index) {
  return std::to_string(index + 1) + " - " + (automation.name().empty() ? "Automation" : automation.name());
}

AutomationItem AutomationsDialog::cloned(const AutomationItem& source) {
  const R copy = R::fromJson(source.toJson());
  std::vector<AutomationStep> steps = copy.steps();
  for (AutomationStep& step : steps) step = step.with(&AutomationStep::id, newAutomationStepId());
  return copy.with(&R::id, newAutomationItemId())
      .with(&R::name, copy.name() + " Copy")
      .with(&R::steps, std::move(steps));
}

AutomationsDialog::AutomationsDialog(const AutomationsRequest& request, QWidget* parent) : QDialog(parent) {
  setFixedSize(kWidth, kHeight);
  new ProjectKnxAddressesScope(this, request.knxGroupAddresses);
  QVBoxLayout* column = forms::listDialogColumn(this, kKey, "Automations Editor",
                                                "Create and configure automation rules for your system.");
  list_ = new forms::ListForm<R>(automationsSpec(), request.items, request.onChanged, this);
  forms::addFirstItemButton(*list_, kKey, "Add first automation");
  column->addWidget(list_, 1);
  forms::addListDialogFooter(this, column, kKey);
  closeOnOutsideClick(this);
}

AutomationsDialog::~AutomationsDialog() = default;

std::optional<std::string> AutomationsDialog::selectedId() const {
  const std::optional<std::size_t> selected = list_->selected();
  if (!selected) return std::nullopt;
  return list_->items()[*selected].id();
}

std::optional<std::string> AutomationsDialog::selectedStepId() const {
  if (!list_->selected()) return std::nullopt;
  auto* steps = list_->detail()->findChild<AutomationStepsEditor*>();
  return steps != nullptr ? steps->selectedId() : std::nullopt;
}

}  // namespace orbisane::views::automation
