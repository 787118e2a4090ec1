#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QPointer>

#include "models/KnxGroupAddress.h"
#include "models/RuleGatewayItem.h"
#include "orbisane_app_export.h"
#include "views/forms/ListDialog.h"
#include "views/rules/RuleDetail.h"
#include "views/rules/RuleGatewayPropertiesForm.h"

namespace orbisane::views::rules {

class RuleCommandPickerDialog;

// The "Rules Editor": the rules in a list on the left (Add, Clone, Remove, Up, Down), the selected
// rule with its condition slots on the right. It works on its own copy of the rules and hands the whole
// list on after every change (a change of the selection alone hands nothing), so the close icon,
// Cancel and Save Changes only close it. A slot's command is chosen in the rule command picker.
class ORBISANE_APP_EXPORT RulesDialog : public forms::ListDialog<RuleGatewayItem> {
  Q_OBJECT
 public:
  // How the picker is run once made; none: modally.
  using PickerRun = std::function<void(RuleCommandPickerDialog& picker)>;

  explicit RulesDialog(const RulesRequest& request, QWidget* parent = nullptr);
  ~RulesDialog() override;

  const std::vector<RuleGatewayItem>& rules() const;
  std::optional<std::string> selectedConditionId() const;
  // The place of the selected slot in the selected rule, from 0; none while no slot is selected.
  std::optional<std::size_t> selectedCondition() const;
  // The selected rule's detail; none while nothing is selected.
  RuleDetail* detail() const { return detail_; }
  void setPickerRun(PickerRun run) { pickerRun_ = std::move(run); }

  // Opens the command picker for the selected slot; each change it reports lands in that slot.
  void openCommandPicker();

 private:
  forms::ListFormSpec<RuleGatewayItem> ruleListSpec();
  QWidget* ruleDetail(const RuleGatewayItem& rule);
  const RuleGatewayItem* selectedRule() const;
  // The selected slot of the selected rule; none while there is none.
  const RuleCondition* selectedSlot() const;
  void updateSelected(const RuleGatewayItem& next, bool slotAnew);
  void updateSelectedCondition(const RuleCondition& next, bool slotAnew);
  void emitRules();

  std::vector<KnxGroupAddress> addresses_;
  std::function<void(const std::vector<RuleGatewayItem>&)> onChanged_;
  QPointer<RuleDetail> detail_;
  // The selected slot by its place (two slots of a stored rule may share an id) and the id it had
  // when chosen, by which a rule that moved keeps its slot.
  struct SlotChoice {
    std::size_t place = 0;
    std::string id;
  };
  std::optional<SlotChoice> selectedCondition_;
  PickerRun pickerRun_;
};

}  // namespace orbisane::views::rules
