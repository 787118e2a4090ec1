#pragma once

#include <string>

#include <QFrame>

#include "models/IrButton.h"

namespace orbisane::forms {
class FormView;
}

namespace orbisane::views::ir {

class IrDialog;

// The row of one button of a device: its function, name, slot, the Learned chip, Learn (or Cancel
// learning while this button is being learned), Send and remove.
class IrButtonRow : public QFrame {
 public:
  IrButtonRow(IrDialog& dialog, std::string deviceId, const IrButton& button);

  void showItem(const IrButton& button);

 private:
  IrDialog& dialog_;
  std::string deviceId_;
  std::string id_;
  IrButton shown_;
  forms::FormView* form_ = nullptr;
};

}  // namespace orbisane::views::ir
