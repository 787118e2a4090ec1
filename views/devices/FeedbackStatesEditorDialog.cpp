/*
 * Sets up a list dialog over feedback states by filling a list specification and passing it to
 * buildList with the states and the change callback. The rows of the selected state's form come
 * from feedbackStateForm. The dialog puts its own selectedId into the form's services, so that a
 * picker report can be matched with the current selection.
 */
#include "views/devices/FeedbackStatesEditorDialog.h"

namespace orbisane::views::devices {

namespace {

namespace fs = feedback_states;

forms::ListFormSpec<Json> statesSpec(const StateFormServices& form, const fs::MicrosecondClock& clock) {
  forms::ListFormSpec<Json> spec;
  spec.form = feedbackStateForm(form);
  spec.look.wordedButtons = true;
  spec.row = [](const Json& state, std::size_t index) {
    return forms::ListRow{fs::rowText(state, index), {}, false};
  };
  spec.clone = [clock](const Json& source, const std::vector<Json>& states) {
    // The clone gets a fresh id, made against the current states, so that it can be told from its
    // source.
    return fs::clonedState(source, fs::newStateId(states, clock), states.size());
  };
  spec.clonePlace = forms::ClonePlace::AfterSource;
  spec.afterRemove = forms::SelectAfterRemove::SamePlace;
  // With three states one can go; with two none can.
  spec.removable = [](const std::vector<Json>& states) { return states.size() > 2; };
  spec.id = [](const Json& state) { return fs::textOf(state, "id"); };
  spec.formNames = "feedback-state-form-";
  spec.fieldNames = "feedback-state-";
  return spec;
}

}  // namespace

FeedbackStatesEditorDialog::FeedbackStatesEditorDialog(std::vector<Json> states, Change onChange,
                                                       Services services, QWidget* parent)
    : ListDialog(parent), services_(std::move(services)) {
  StateFormServices form = services_.form;
  // Replaces whatever the caller put there, in a copy that leaves services_ unchanged.
  form.selectedId = [this] { return selectedId(); };
  forms::ListFormSpec<Json> spec = statesSpec(form, services_.clock);
  // A new state is made among the states as they are when Add is pressed.
  spec.newItem = [this](std::size_t number) {
    // The number counts from 1 and newState takes an index from 0, so number 3 gives index 2.
    return fs::newState(fs::newStateId(list().items(), services_.clock), number - 1);
  };
  buildList({.key = "feedback-states",
             .title = "States Editor",
             .size = {880, 600},
             .noSelectionText = "No state selected.",
             .dialogName = "feedback-states-editor",
             .doneText = "OK"},
            std::move(spec), std::move(states), std::move(onChange));
}

FeedbackStatesEditorDialog::~FeedbackStatesEditorDialog() = default;

std::optional<std::string> FeedbackStatesEditorDialog::selectedId() const {
  const std::optional<std::size_t> selected = list().selected();
  if (!selected) return std::nullopt;
  // The index must be read together with the current items, as it shifts when states move.
  return fs::textOf(list().items()[*selected], "id");
}

}  // namespace orbisane::views::devices
