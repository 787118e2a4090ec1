#pragma once

#include <string>

#include <QFrame>

#include "models/IrBlaster.h"

class QLabel;
class QToolButton;

namespace orbisane::forms {
class FormView;
}

namespace orbisane::views::ir {

class IrDialog;

// The card of one blaster on the Blasters tab: its row of fields (the ones of its model), the
// value-id hint, the switch, Test, Restore codes and remove; the KinCony note; and the setup
// instructions with the values to type into the blaster, in a collapsed section.
class IrBlasterCard : public QFrame {
 public:
  IrBlasterCard(IrDialog& dialog, const IrBlaster& blaster);

  // The blaster's newer record; the fields keep what was typed in them.
  void showItem(const IrBlaster& blaster);

 private:
  void changed(const IrBlaster& next);
  void showSetup();

  IrDialog& dialog_;
  std::string id_;
  IrBlaster shown_;
  forms::FormView* form_ = nullptr;
  QLabel* kinconyNote_ = nullptr;
  QToolButton* setupToggle_ = nullptr;
  QLabel* setupText_ = nullptr;
};

}  // namespace orbisane::views::ir
