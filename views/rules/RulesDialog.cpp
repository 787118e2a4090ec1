#include "views/rules/RulesDialog.h"

#include <QLabel>

#include "views/controls/DialogParts.h"
#include "views/rules/RuleCommandPickerDialog.h"
#include "views/rules/RuleDetail.h"

namespace orbisane::views::rules {

namespace {

constexpr const char* kLead =
    "Watch a KNX group address and fire an action when any of its 3 conditions match.";

using RI = RuleGatewayItem;
using RC = RuleCondition;

// "2 - Hall", or "2 - KNX rule" while the name is empty.
std::string rowText(const RI& rule, std::size_t index) {
  return std::to_string(index + 1) + " - " + (rule.name().empty() ? std::string("KNX rule") : rule.name());
}

// The copy of a rule: a new id for it and for each slot, " Copy" after the name, all else kept (the
// value id too).
RI clonedRule(const RI& source) {
  Json copy = source.toJson();
  copy["id"] = newRuleGatewayItemId();
  copy["name"] = source.name() + " Copy";
  for (Json& slot : copy["conditions"]) slot["id"] = newRuleConditionId();
  return RI::fromJson(copy);
}

}  // namespace

RulesDialog::RulesDialog(const RulesRequest& request, QWidget* parent)
    : ListDialog(parent != nullptr ? parent : request.parent),
      addresses_(request.knxGroupAddresses),
      onChanged_(request.onChanged) {
  QLabel* lead = mutedLabel(kLead);
  lead->setObjectName("rules-lead");
  // While no rule is selected (the list is empty), the right side offers only "Add first rule".
  buildList({.key = "rules",
             .title = "Rules Editor",
             .underTitle = lead,
             .size = {980, 720},
             .listWidth = 280,
             .countWord = "RULES",
             .addFirstText = "Add first rule",
             .addFirstLook = forms::AddFirstLook::OutlinedInTallPlace,
             .knxGroupAddresses = request.knxGroupAddresses,
             .bands = forms::DialogBands::Large,
             .dialogName = "rules-dialog",
             .shownModal = true},
            ruleListSpec(), request.rules, [this](const std::vector<RI>&) { emitRules(); });
}

RulesDialog::~RulesDialog() = default;

forms::ListFormSpec<RuleGatewayItem> RulesDialog::ruleListSpec() {
  forms::ListFormSpec<RI> spec;
  spec.row = [](const RI& rule, std::size_t index) {
    return forms::ListRow{rowText(rule, index), {}, false};
  };
  spec.newItem = [this](std::size_t) { return createRuleGatewayItem(list().items()); };
  spec.clone = [](const RI& source, const std::vector<RI>&) { return clonedRule(source); };
  spec.clonePlace = forms::ClonePlace::AfterSource;
  spec.afterRemove = forms::SelectAfterRemove::SamePlace;
  spec.detail = [this](const RI& rule) { return ruleDetail(rule); };
  return spec;
}

// The detail of the rule the list selected: its slot stays selected when it is the rule's own (the
// rule moved), else the rule's first slot is.
QWidget* RulesDialog::ruleDetail(const RuleGatewayItem& rule) {
  const std::vector<RC>& conditions = rule.conditions();
  const bool kept = selectedCondition_ && selectedCondition_->place < conditions.size() &&
                    conditions[selectedCondition_->place].id() == selectedCondition_->id;
  if (!kept) {
    selectedCondition_.reset();
    if (!conditions.empty()) selectedCondition_ = SlotChoice{0, conditions.front().id()};
  }
  RuleDetail::Hooks hooks;
  hooks.ruleChanged = [this](const RI& next) { updateSelected(next, false); };
  hooks.conditionChanged = [this](const RC& next) {
    const RC* before = selectedSlot();
    // A switch or an operator changes what the detail shows; typed text does not.
    const bool anew =
        before == nullptr || before->enabled() != next.enabled() || before->operator_() != next.operator_();
    updateSelectedCondition(next, anew);
  };
  hooks.conditionSelected = [this](std::size_t place) {
    const RI* rule = selectedRule();
    if (rule != nullptr && place < rule->conditions().size())
      selectedCondition_ = SlotChoice{place, rule->conditions()[place].id()};
  };
  hooks.openCommandPicker = [this] { openCommandPicker(); };
  detail_ = new RuleDetail(rule, selectedCondition(), std::move(hooks));
  return detail_;
}

const std::vector<RuleGatewayItem>& RulesDialog::rules() const { return list().items(); }

const RuleGatewayItem* RulesDialog::selectedRule() const {
  const std::optional<std::size_t> at = listBuilt() ? list().selected() : std::nullopt;
  return at ? &rules()[*at] : nullptr;
}

std::optional<std::size_t> RulesDialog::selectedCondition() const {
  if (!selectedCondition_) return std::nullopt;
  return selectedCondition_->place;
}

std::optional<std::string> RulesDialog::selectedConditionId() const {
  const RC* slot = selectedSlot();
  if (slot == nullptr) return std::nullopt;
  return slot->id();
}

const RuleCondition* RulesDialog::selectedSlot() const {
  const RI* rule = selectedRule();
  if (rule == nullptr || !selectedCondition_ || selectedCondition_->place >= rule->conditions().size())
    return nullptr;
  return &rule->conditions()[selectedCondition_->place];
}

// The selected rule replaced by its changed copy; every other rule as it was.
void RulesDialog::updateSelected(const RuleGatewayItem& next, bool slotAnew) {
  const std::optional<std::size_t> at = list().selected();
  if (!at) return;
  std::vector<RI> changed = rules();
  changed[*at] = next;
  list().setItems(std::move(changed));
  emitRules();
  if (detail_ != nullptr) detail_->showRule(next, selectedCondition(), slotAnew);
}

// The selected slot of the selected rule replaced by its changed copy.
void RulesDialog::updateSelectedCondition(const RuleCondition& next, bool slotAnew) {
  const RI* rule = selectedRule();
  if (rule == nullptr || selectedSlot() == nullptr) return;
  std::vector<RC> conditions = rule->conditions();
  RC& slot = conditions[selectedCondition_->place];
  slot = next.with(&RC::id, slot.id());
  updateSelected(rule->with(&RI::conditions, std::move(conditions)), slotAnew);
}

void RulesDialog::emitRules() {
  if (onChanged_) onChanged_(rules());
}

// Each change the picker reports sets the slot's command and parameters together. Once it closes,
// the parameter fields show what the slot holds, so that no text typed before it stands for a value
// it reset.
void RulesDialog::openCommandPicker() {
  const RC* slot = selectedSlot();
  if (slot == nullptr) return;
  RuleCommandPickerDialog picker(
      slot->commandId(), slot->commandParameters(), addresses_,
      [this](const std::string& commandId, const CommandParameters& parameters) {
        const RC* now = selectedSlot();
        if (now == nullptr) return;
        const bool anew = now->commandId() != commandId;
        updateSelectedCondition(now->with(&RC::commandId, commandId).with(&RC::commandParameters, parameters),
                                anew);
      },
      this);
  if (pickerRun_)
    pickerRun_(picker);
  else
    picker.exec();
  if (const RI* now = selectedRule(); now != nullptr && detail_ != nullptr)
    detail_->showRule(*now, selectedCondition(), true);
}

}  // namespace orbisane::views::rules
