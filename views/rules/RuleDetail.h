#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QPointer>
#include <QWidget>

#include "models/RuleGatewayItem.h"
#include "orbisane_app_export.h"

class QFrame;
class QLayout;
class QPushButton;
class QVBoxLayout;

namespace orbisane::forms {
class FormView;
}

namespace orbisane::views::rules {

// The selected rule in the rules dialog: its name, value id, KNX group and data type, the strip of
// its condition slots ("C1 - Write KNX Bit (DPT 1)"), and the selected slot's detail in a framed box:
// its switch and, while it is on, its command, operator, compare value and action parameters. It
// applies nothing itself: every change goes to the dialog, which hands the rule back through
// showRule.
class ORBISANE_APP_EXPORT RuleDetail : public QWidget {
  Q_OBJECT
 public:
  struct Hooks {
    std::function<void(const RuleGatewayItem& next)> ruleChanged;
    std::function<void(const RuleCondition& next)> conditionChanged;  // the selected slot changed
    std::function<void(std::size_t place)> conditionSelected;
    std::function<void()> openCommandPicker;  // for the selected slot
  };

  // The selected slot is known by its place in the rule (two slots of a stored rule may share an id).
  RuleDetail(const RuleGatewayItem& rule, std::optional<std::size_t> selectedCondition, Hooks hooks,
             QWidget* parent = nullptr);
  ~RuleDetail() override;

  // The rule as the dialog holds it now. The fields keep their text; the chips read anew; the slot's
  // detail is built anew from the slot when slotAnew, else it only takes the slot as its record.
  void showRule(const RuleGatewayItem& rule, std::optional<std::size_t> selectedCondition, bool slotAnew);

  // "C2 (off) - Write KNX Bit (DPT 1)": the chip of the slot at the place (counted from 0).
  static QString chipText(const RuleCondition& slot, std::size_t place);

 private:
  QWidget* buildChips();
  void showChips();
  void showSlot();
  const RuleCondition* selectedSlot() const;

  RuleGatewayItem rule_;
  std::optional<std::size_t> selectedCondition_;
  Hooks hooks_;
  forms::FormView* ruleForm_ = nullptr;
  QLayout* chipRow_ = nullptr;
  std::vector<QPushButton*> chips_;
  QFrame* slotBox_ = nullptr;
  QVBoxLayout* slotColumn_ = nullptr;
  QPointer<forms::FormView> slotForm_;
  int slotBuilds_ = 0;  // each build of the slot's detail is a form of its own
};

}  // namespace orbisane::views::rules
