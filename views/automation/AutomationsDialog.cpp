/*
 * Sets up the Automations Editor from a list description and a table of form rows. The constructor
 * hands buildList() the window's texts and sizes together with a spec that says how an automation
 * is shown, created, labelled and cloned. Edits go through the form rows, and the steps row embeds
 * the steps editor as its control. Cloning and row labels are static functions, so they work
 * without a dialog.
 */
#include "views/automation/AutomationsDialog.h"

#include "views/automation/AutomationDialogParts.h"
#include "views/automation/AutomationStepsEditor.h"
#include "views/forms/Controls.h"
#include "views/forms/ListEditorDialog.h"

namespace orbisane::views::automation {

namespace {

using R = AutomationItem;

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
      row(&R::triggerGroupAddress, "Trigger Group", knxAddressOnlyField(), "").hint("1/1/1"),
      row(&R::dataType, "Trigger Data Type", pickedDropdown(automationDatapointTypes()), ""),
      row(&R::triggerValue, "Trigger Value", textField(), "").hint("blank = any value"),
      row(&R::onRetrigger, "On Retrigger", pickedDropdown(retriggerOptions()), ""),
      row(&R::steps, "Steps", AutomationStepsEditor::control(), ""),
  };
}

forms::ListFormSpec<R> automationsSpec() {
  forms::ListFormSpec<R> spec;
  spec.form = automationForm();
  spec.newItem = [](std::size_t number) { return createAutomationItem(static_cast<int>(number)); };
  spec.row = &AutomationsDialog::rowText;
  // The list that is also passed in goes unused, since ids come from newAutomationItemId() and
  // names may repeat: cloning "Lights" twice gives "Lights Copy" both times.
  spec.clone = [](const R& source, const std::vector<R>&) { return AutomationsDialog::cloned(source); };
  return spec;
}

}  // namespace

std::string AutomationsDialog::rowText(const AutomationItem& automation, std::size_t index) {
  return std::to_string(index + 1) + " - " + (automation.name().empty() ? "Automation" : automation.name());
}

AutomationItem AutomationsDialog::cloned(const AutomationItem& source) {
  const R copy = R::fromJson(source.toJson());
  std::vector<AutomationStep> steps = copy.steps();
  // with() returns a changed step, so the result is assigned back. Without new ids the clone's
  // steps would share theirs with the source's steps.
  for (AutomationStep& step : steps) step = step.with(&AutomationStep::id, newAutomationStepId());
  return copy.with(&R::id, newAutomationItemId())
      .with(&R::name, copy.name() + " Copy")
      .with(&R::steps, std::move(steps));
}

AutomationsDialog::AutomationsDialog(const AutomationsRequest& request, QWidget* parent)
    : ListDialog(request, parent) {
  buildList({.key = "automations",
             .title = "Automations Editor",
             .subtitle = "Create and configure automation rules for your system.",
             .size = {940, 700},
             .listWidth = 280,
             .countWord = "AUTOMATIONS",
             .itemName = "automation",
             .addFirstText = "Add first automation",
             .closedByOutsideClick = true},
            automationsSpec(), request);
}

std::optional<std::string> AutomationsDialog::selectedStepId() const {
  if (!list().selected()) return std::nullopt;
  // The steps editor is created by the form row and no pointer to it is kept here, so it is looked
  // up by type inside the detail pane; null means the pane holds none.
  auto* steps = list().detail()->findChild<AutomationStepsEditor*>();
  return steps != nullptr ? steps->selectedId() : std::nullopt;
}

}  // namespace orbisane::views::automation
