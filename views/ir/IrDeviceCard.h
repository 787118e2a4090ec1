#pragma once

#include <memory>
#include <string>

#include <QFrame>

#include "models/IrDevice.h"

class QLabel;
class QVBoxLayout;

namespace orbisane::forms {
class FormView;
}

namespace orbisane::views::ir {

class IrButtonRow;
class IrDialog;
template <class Card>
class IrCardList;

// The card of one device on the Devices tab: its row (name, blaster, IR output for a TCP blaster,
// switch, "Create remote page", remove), its buttons and the "Add button" menu of every function.
class IrDeviceCard : public QFrame {
 public:
  IrDeviceCard(IrDialog& dialog, const IrDevice& device);
  ~IrDeviceCard() override;

  void showItem(const IrDevice& device);

 private:
  QWidget* addButtonMenu();

  IrDialog& dialog_;
  std::string id_;
  IrDevice shown_;
  forms::FormView* form_ = nullptr;
  QLabel* heading_ = nullptr;
  QLabel* noButtons_ = nullptr;
  std::unique_ptr<IrCardList<IrButtonRow>> rows_;
};

}  // namespace orbisane::views::ir
