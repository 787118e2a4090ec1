/*
 * Runs the command picker as a fixed-size modal window that lives on the caller's stack until it
 * closes. Both constructors feed one build step, which makes the picker view the sole content and
 * hands it a closure that ends the dialog. The first show queues the view's opening report, so the
 * change callback can run before the user touches anything.
 */
#include "views/commands/CommandPickerDialog.h"

#include <utility>

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

#include "views/commands/CommandPickerView.h"
#include "views/controls/DialogParts.h"

namespace orbisane::views::commands {

namespace {

constexpr int kWidth = 860;
constexpr int kHeight = 580;

}  // namespace

CommandPickerDialog::CommandPickerDialog(const CommandPickerInputs& inputs, CommandChanged onCommandChanged,
                                         QWidget* parent)
    : QDialog(parent) {
  build(inputs, std::move(onCommandChanged));
}

CommandPickerDialog::CommandPickerDialog(CommandPickerInputs&& inputs, CommandChanged onCommandChanged,
                                         QWidget* parent)
    : QDialog(parent) {
  build(std::move(inputs), std::move(onCommandChanged));
}

// Taking the inputs by value lets one body serve both constructors: the const reference one copies
// here, the rvalue one moves.
void CommandPickerDialog::build(CommandPickerInputs inputs, CommandChanged onCommandChanged) {
  setObjectName("command-picker");
  setWindowTitle("Command");
  setModal(true);
  setFixedSize(kWidth, kHeight);
  styleAsWhiteDialog(this);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  view_ = new CommandPickerView(
      std::move(inputs), std::move(onCommandChanged), [this] { done(QDialog::Accepted); }, this);
  column->addWidget(view_);
}

CommandPickerDialog::~CommandPickerDialog() = default;

void CommandPickerDialog::open(const CommandPickerInputs& inputs, CommandChanged onCommandChanged,
                               QWidget* parent) {
  CommandPickerDialog dialog(inputs, std::move(onCommandChanged), parent);
  dialog.exec();
}

void CommandPickerDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The exchange yields the old flag, so hiding and showing the dialog again queues no second
  // report.
  if (std::exchange(shownOnce_, true)) return;
  // After the first frame, and only while the dialog is still shown.
  QTimer::singleShot(0, this, [dialog = QPointer<CommandPickerDialog>(this)] {
    if (dialog && dialog->isVisible()) dialog->view_->reportFirstFrame();
  });
}

OpenCommandPicker commandPickerOpener(std::function<CommandPickerInputs()> inputs, QWidget* parent) {
  // The opener may outlive the parent widget. The guarded pointer then reads null and the active
  // window takes its place.
  return [inputs = std::move(inputs), parent = QPointer<QWidget>(parent)](const CommandPickRequest& request) {
    // The inputs are made at each call, and the request then overwrites their initial command and
    // parameters.
    CommandPickerInputs made = inputs ? inputs() : CommandPickerInputs{};
    made.initialCommandId = request.commandId;
    made.initialParameters = request.parameters;
    QWidget* over = parent ? parent.data() : QApplication::activeWindow();
    CommandPickerDialog dialog(std::move(made), request.onCommandChanged, over);
    dialog.exec();
  };
}

}  // namespace orbisane::views::commands
