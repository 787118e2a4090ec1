#pragma once

#include "models/CommandPickRequest.h"
#include "views/forms/ObjectForm.h"

namespace orbisane::views::devices {

class CommandSummaryRow;

// The form of an action button (and of a generic command, drawn alike): its label, the command it runs
// (chosen in the system command picker that openPicker opens), how it shows on the canvas (an image
// from the clipart gallery or a text caption with its style), access control and geometry. On the
// frame of every object form; showing it writes nothing.
class ORBISANE_APP_EXPORT ActionButtonPropertiesForm : public forms::ObjectFormFrame {
  Q_OBJECT
 public:
  ActionButtonPropertiesForm(const SmartObject& object, OpenCommandPicker openPicker, Change onChange,
                             forms::HelpCallback onHelp, QWidget* parent = nullptr);

  // The object as stored now (after the shell applied a change): the command summary and its Clear
  // button follow it, every field keeps what it shows.
  void showObject(const SmartObject& object);

 private:
  CommandSummaryRow* commandRow_ = nullptr;
};

}  // namespace orbisane::views::devices
