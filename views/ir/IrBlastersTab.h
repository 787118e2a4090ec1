#pragma once

#include <memory>

#include <QScrollArea>

#include "models/IrSettings.h"

class QLabel;
class QVBoxLayout;

namespace orbisane::forms {
class FormView;
}

namespace orbisane::views::ir {

class IrBlasterCard;
class IrDialog;
template <class Card>
class IrCardList;

// The Blasters tab of the IR dialog, one scrolling list: the MQTT broker while an enabled blaster is
// an MQTT one, "Add blaster", and one card per blaster.
class IrBlastersTab : public QScrollArea {
 public:
  explicit IrBlastersTab(IrDialog& dialog);
  ~IrBlastersTab() override;

  // The working copy's broker and blasters; fields keep what was typed in them.
  void showSettings(const IrSettings& settings);

 private:
  IrDialog& dialog_;
  QWidget* brokerSection_ = nullptr;
  forms::FormView* broker_ = nullptr;
  QLabel* none_ = nullptr;
  std::unique_ptr<IrCardList<IrBlasterCard>> cards_;
};

}  // namespace orbisane::views::ir
