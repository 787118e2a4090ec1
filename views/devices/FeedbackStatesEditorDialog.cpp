#include "views/devices/FeedbackStatesEditorDialog.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "views/controls/DialogParts.h"
#include "views/forms/ListForm.h"

namespace orbisane::views::devices {

namespace {

constexpr int kWidth = 880;
constexpr int kHeight = 600;

namespace fs = feedback_states;

forms::ListFormSpec<Json> statesSpec(const StateFormServices& form, const fs::MicrosecondClock& clock) {
  forms::ListFormSpec<Json> spec;
  spec.key = "feedback-states";
  spec.form = feedbackStateForm(form);
  spec.emptyText = "No state selected.";
  spec.look.wordedButtons = true;
  spec.look.scrolledDetail = true;
  spec.row = [](const Json& state, std::size_t index) {
    return forms::ListRow{fs::rowText(state, index), {}, false};
  };
  spec.clone = [clock](const Json& source, const std::vector<Json>& states) {
    return fs::clonedState(source, fs::newStateId(states, clock), states.size());
  };
  spec.clonePlace = forms::ClonePlace::AfterSource;
  spec.afterRemove = forms::SelectAfterRemove::SamePlace;
  spec.removable = [](const std::vector<Json>& states) { return states.size() > 2; };
  spec.id = [](const Json& state) { return fs::textOf(state, "id"); };
  spec.formNames = "feedback-state-form-";
  spec.fieldNames = "feedback-state-";
  return spec;
}

}  // namespace

FeedbackStatesEditorDialog::FeedbackStatesEditorDialog(std::vector<Json> states, Change onChange,
                                                       Services services, QWidget* parent)
    : QDialog(parent), services_(std::move(services)) {
  setObjectName("feedback-states-editor");
  setWindowTitle("States Editor");
  setModal(true);
  styleAsWhiteDialog(this);
  setFixedSize(kWidth, kHeight);
  QVBoxLayout* layout = dialogColumn(this, 12);
  QWidget* title = dialogTitleRow("States Editor", QIcon(), "Close", [this] { accept(); });
  if (auto* close = title->findChild<QToolButton*>()) close->setObjectName("feedback-states-close");
  layout->addWidget(title);

  StateFormServices form = services_.form;
  form.selectedId = [this] { return selectedId(); };
  forms::ListFormSpec<Json> spec = statesSpec(form, services_.clock);
  // A new state is made among the states as they are when Add is pressed.
  spec.newItem = [this](std::size_t number) {
    return fs::newState(fs::newStateId(list_->items(), services_.clock), number - 1);
  };
  list_ = new forms::ListForm<Json>(std::move(spec), std::move(states), std::move(onChange), this);
  layout->addWidget(list_, 1);
  layout->addWidget(buildFooter());
}

FeedbackStatesEditorDialog::~FeedbackStatesEditorDialog() = default;

std::optional<std::string> FeedbackStatesEditorDialog::selectedId() const {
  const std::optional<std::size_t> selected = list_->selected();
  if (!selected) return std::nullopt;
  return fs::textOf(list_->items()[*selected], "id");
}

QWidget* FeedbackStatesEditorDialog::buildFooter() {
  auto* row = new QWidget(this);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addStretch(1);
  QPushButton* done = accentButton("OK");
  done->setObjectName("feedback-states-done");
  done->setAutoDefault(false);
  connect(done, &QPushButton::clicked, this, &QDialog::accept);
  layout->addWidget(done);
  return row;
}

}  // namespace orbisane::views::devices
