#include "views/rules/RulesDialog.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "theme/Fonts.h"
#include "views/controls/DialogParts.h"
#include "views/controls/ListDialogBands.h"
#include "views/controls/ProjectKnxAddressesScope.h"
#include "views/forms/ListForm.h"
#include "views/rules/RuleCommandPickerDialog.h"
#include "views/rules/RuleDetail.h"

namespace orbisane::views::rules {

namespace {

constexpr int kWidth = 980;
constexpr int kHeight = 720;
constexpr int kListWidth = 280;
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

std::optional<std::string> firstSlotOf(const RI& rule) {
  if (rule.conditions().empty()) return std::nullopt;
  return rule.conditions().front().id();
}

bool holdsSlot(const RI& rule, const std::optional<std::string>& id) {
  return id && std::any_of(rule.conditions().begin(), rule.conditions().end(),
                           [&](const RC& slot) { return slot.id() == *id; });
}

}  // namespace

RulesDialog::RulesDialog(const RulesRequest& request, QWidget* parent)
    : QDialog(parent != nullptr ? parent : request.parent),
      addresses_(request.knxGroupAddresses),
      onChanged_(request.onChanged) {
  setObjectName("rules-dialog");
  setWindowTitle("Rules Editor");
  setModal(true);
  styleAsWhiteDialog(this);
  setFixedSize(kWidth, kHeight);
  // The address fields offer the project's imported addresses.
  new ProjectKnxAddressesScope(this, request.knxGroupAddresses);
  QVBoxLayout* column = listDialogColumn(this);
  column->addWidget(buildHeader());
  column->addWidget(divider());
  column->addWidget(buildList(request.rules), 1);
  column->addWidget(cancelSaveFooter(this, "rules"));
}

RulesDialog::~RulesDialog() = default;

QWidget* RulesDialog::buildHeader() {
  auto* band = new QWidget(this);
  auto* column = new QVBoxLayout(band);
  column->setContentsMargins(0, 0, 0, 0);
  auto* line = new QHBoxLayout;
  QLabel* title = largeDialogTitle("Rules Editor", band);
  title->setObjectName("rules-title");
  line->addWidget(title, 1);
  line->addWidget(dialogCloseButton("rules-close", "Close", [this] { reject(); }));
  column->addLayout(line);
  QLabel* lead = mutedLabel(kLead);
  lead->setObjectName("rules-lead");
  column->addWidget(lead);
  return band;
}

QWidget* RulesDialog::buildList(const std::vector<RuleGatewayItem>& rules) {
  forms::ListFormSpec<RI> spec;
  spec.key = "rules";
  spec.emptyText.clear();  // the right side offers "Add first rule"
  spec.look.addText = "Add";
  spec.look.addBesideHeading = true;
  spec.look.listWidth = kListWidth;
  spec.look.scrolledDetail = true;
  spec.row = [](const RI& rule, std::size_t index) {
    return forms::ListRow{rowText(rule, index), {}, false};
  };
  spec.newItem = [this](std::size_t) { return createRuleGatewayItem(list_->items()); };
  spec.clone = [](const RI& source, const std::vector<RI>&) { return clonedRule(source); };
  spec.clonePlace = forms::ClonePlace::AfterSource;
  spec.afterRemove = forms::SelectAfterRemove::SamePlace;
  spec.countHeading = [](std::size_t count) { return "RULES (" + std::to_string(count) + ")"; };
  spec.detail = [this](const RI& rule) { return ruleDetail(rule); };
  list_ = new forms::ListForm<RI>(
      std::move(spec), rules, [this](const std::vector<RI>&) { emitRules(); }, this);
  addFirstRuleButton();
  return list_;
}

// While no rule is selected (the list is empty), the right side holds one centred button that adds a
// rule as the add icon does.
void RulesDialog::addFirstRuleButton() {
  auto* none = list_->findChild<QLabel*>("rules-empty");
  if (none == nullptr) return;
  none->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
  none->setMinimumHeight(kHeight / 2);  // a label's own size knows nothing of the button in it
  auto* column = new QVBoxLayout(none);
  QPushButton* add = plainButton("Add first rule");
  add->setObjectName("rules-add-first");
  add->setAutoDefault(false);
  connect(add, &QPushButton::clicked, list_, &forms::ListFormFrame::addItem);
  column->addWidget(add, 0, Qt::AlignCenter);
}

// The detail of the rule the list selected: its slot stays selected when it is the rule's own (the
// rule moved), else the rule's first slot is.
QWidget* RulesDialog::ruleDetail(const RuleGatewayItem& rule) {
  if (!holdsSlot(rule, selectedConditionId_)) selectedConditionId_ = firstSlotOf(rule);
  RuleDetail::Hooks hooks;
  hooks.ruleChanged = [this](const RI& next) { updateSelected(next, false); };
  hooks.conditionChanged = [this](const RC& next) {
    const RI* rule = selectedRule();
    const auto conditions = rule ? rule->conditions() : std::vector<RC>{};
    const auto before =
        std::find_if(conditions.begin(), conditions.end(), [&](const RC& s) { return s.id() == next.id(); });
    // A switch or an operator changes what the detail shows; typed text does not.
    const bool anew = before == conditions.end() || before->enabled() != next.enabled() ||
                      before->operator_() != next.operator_();
    updateSelectedCondition(next, anew);
  };
  hooks.conditionSelected = [this](const std::string& id) { selectedConditionId_ = id; };
  hooks.openCommandPicker = [this] { openCommandPicker(); };
  detail_ = new RuleDetail(rule, selectedConditionId_, std::move(hooks));
  return detail_;
}

const std::vector<RuleGatewayItem>& RulesDialog::rules() const { return list_->items(); }

std::optional<std::string> RulesDialog::selectedId() const {
  const std::optional<std::size_t> at = list_->selected();
  if (!at) return std::nullopt;
  return rules()[*at].id();
}

const RuleGatewayItem* RulesDialog::selectedRule() const {
  const std::optional<std::size_t> at = list_ ? list_->selected() : std::nullopt;
  return at ? &rules()[*at] : nullptr;
}

// The selected rule replaced by its changed copy; every other rule as it was.
void RulesDialog::updateSelected(const RuleGatewayItem& next, bool slotAnew) {
  const std::optional<std::size_t> at = list_->selected();
  if (!at) return;
  std::vector<RI> changed = rules();
  changed[*at] = next;
  list_->setItems(std::move(changed));
  emitRules();
  if (detail_ != nullptr) detail_->showRule(next, selectedConditionId_, slotAnew);
}

// The selected slot of the selected rule replaced by its changed copy.
void RulesDialog::updateSelectedCondition(const RuleCondition& next, bool slotAnew) {
  const RI* rule = selectedRule();
  if (rule == nullptr || !selectedConditionId_) return;
  std::vector<RC> conditions = rule->conditions();
  const auto found = std::find_if(conditions.begin(), conditions.end(),
                                  [this](const RC& slot) { return slot.id() == *selectedConditionId_; });
  if (found == conditions.end()) return;
  *found = next.with(&RC::id, found->id());
  updateSelected(rule->with(&RI::conditions, std::move(conditions)), slotAnew);
}

void RulesDialog::emitRules() {
  if (onChanged_) onChanged_(rules());
}

// Each change the picker reports sets the slot's command and parameters together. Once it closes,
// the parameter fields show what the slot holds, so that no text typed before it stands for a value
// it reset.
void RulesDialog::openCommandPicker() {
  const RI* rule = selectedRule();
  if (rule == nullptr || !holdsSlot(*rule, selectedConditionId_)) return;
  const auto& conditions = rule->conditions();
  const RC slot = *std::find_if(conditions.begin(), conditions.end(),
                                [this](const RC& s) { return s.id() == *selectedConditionId_; });
  RuleCommandPickerDialog picker(
      slot.commandId(), slot.commandParameters(), addresses_,
      [this](const std::string& commandId, const CommandParameters& parameters) {
        const RI* now = selectedRule();
        if (now == nullptr) return;
        for (const RC& s : now->conditions()) {
          if (s.id() != selectedConditionId_) continue;
          const bool anew = s.commandId() != commandId;
          updateSelectedCondition(s.with(&RC::commandId, commandId).with(&RC::commandParameters, parameters),
                                  anew);
          return;
        }
      },
      this);
  if (pickerRun_)
    pickerRun_(picker);
  else
    picker.exec();
  if (const RI* now = selectedRule(); now != nullptr && detail_ != nullptr)
    detail_->showRule(*now, selectedConditionId_, true);
}

}  // namespace orbisane::views::rules
