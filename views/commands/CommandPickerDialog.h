#pragma once

#include <functional>

#include <QDialog>

#include "models/CommandPickRequest.h"
#include "orbisane_app_export.h"
#include "views/commands/CommandPickerInputs.h"

namespace orbisane::views::commands {

class CommandPickerView;

// The modal dialog in which one gateway system command is picked from the catalogue and its
// parameters filled in. It has no cancel: every selection and edit is reported at once through the
// change callback, and closing only closes it.
class ORBISANE_APP_EXPORT CommandPickerDialog : public QDialog {
  Q_OBJECT
 public:
  CommandPickerDialog(const CommandPickerInputs& inputs, CommandChanged onCommandChanged,
                      QWidget* parent = nullptr);
  // The same with inputs handed over rather than copied (long lists of a large project).
  CommandPickerDialog(CommandPickerInputs&& inputs, CommandChanged onCommandChanged,
                      QWidget* parent = nullptr);
  ~CommandPickerDialog() override;

  // Shows the picker over parent and returns when it closes.
  static void open(const CommandPickerInputs& inputs, CommandChanged onCommandChanged,
                   QWidget* parent = nullptr);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void build(CommandPickerInputs inputs, CommandChanged onCommandChanged);

  CommandPickerView* view_ = nullptr;
  bool shownOnce_ = false;
};

// The opener a form is handed: opens the picker over parent (the active window when none) with the
// inputs that `inputs` makes when the form asks, and the request's command, parameters and callback.
ORBISANE_APP_EXPORT OpenCommandPicker commandPickerOpener(std::function<CommandPickerInputs()> inputs,
                                                          QWidget* parent = nullptr);

}  // namespace orbisane::views::commands
