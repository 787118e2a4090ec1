#include "views/commands/CommandPickerDialog.h"

#include <utility>

#include <QApplication>

namespace orbisane::views::commands {

CommandPickerDialog::CommandPickerDialog(const CommandPickerInputs& inputs, CommandChanged onCommandChanged,
                                         QWidget* parent)
    : QDialog(parent) {
  (void)inputs;
  (void)onCommandChanged;
  setObjectName("command-picker");
  setModal(true);
  resize(860, 580);
}

CommandPickerDialog::~CommandPickerDialog() = default;

void CommandPickerDialog::open(const CommandPickerInputs& inputs, CommandChanged onCommandChanged,
                               QWidget* parent) {
  CommandPickerDialog dialog(inputs, std::move(onCommandChanged), parent);
  dialog.exec();
}

void CommandPickerDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  shownOnce_ = true;
}

OpenCommandPicker commandPickerOpener(std::function<CommandPickerInputs()> inputs, QWidget* parent) {
  return [inputs = std::move(inputs), parent](const CommandPickRequest& request) {
    CommandPickerInputs made = inputs ? inputs() : CommandPickerInputs{};
    made.initialCommandId = request.commandId;
    made.initialParameters = request.parameters;
    CommandPickerDialog::open(made, request.onCommandChanged, parent ? parent : QApplication::activeWindow());
  };
}

}  // namespace orbisane::views::commands
