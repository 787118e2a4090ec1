/*
 * Shows one rule as an editable panel: a form for its own fields, a chip for each condition and a
 * form for the selected condition. The tables at the top tie model members to form rows. An edit
 * in a form does not touch rule_; it leaves as a changed copy through hooks_, and showRule brings
 * a new state in. A chip click is different: it moves selectedCondition_ here first and then tells
 * the hook.
 */
#include "views/rules/RuleDetail.h"

#include <utility>

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "data/RuleGatewayTexts.h"
#include "data/SystemCommandCatalogue.h"
#include "views/controls/DialogParts.h"
#include "views/controls/ElidedButton.h"
#include "views/controls/FlowLayout.h"
#include "views/controls/RetiredWidget.h"
#include "views/forms/Controls.h"
#include "views/forms/FieldControl.h"
#include "views/forms/FormBuilder.h"
#include "views/forms/ListEditorDialog.h"
#include "views/rules/RuleParameterMaps.h"

namespace orbisane::views::rules {

namespace {

using RI = RuleGatewayItem;
using RC = RuleCondition;

constexpr const char* kRuleNames = "rule";
constexpr const char* kSlotNames = "rule-condition";
constexpr const char* kNotUsed = "not used for this operator";

QString text(const std::string& value) { return QString::fromStdString(value); }

std::vector<forms::Option> optionsOf(const std::vector<StoredAndShown>& entries) {
  std::vector<forms::Option> options;
  for (const auto& [stored, shown] : entries) options.push_back({stored, shown});
  return options;
}

// Drop-downs that show a value outside their options as the first entry and write nothing until a pick.
forms::Control keptDropdown(const std::vector<StoredAndShown>& entries) {
  return forms::pickedDropdown(optionsOf(entries));
}

// Built once on first use and shared by all details, which works because no row depends on a
// particular rule. The rows of slotTable do depend on the condition, so that table is made anew
// for each call.
const forms::FormTable<RI>& ruleTable() {
  using namespace forms;
  static const FormTable<RI> table = {
      row(&RI::name, "Name", textField(), "").named("name"),
      row(&RI::valueId, "Reusable Value ID", textField(), "").named("value-id").hint("rule:knx_rule"),
      row(&RI::groupAddress, "KNX Group", knxAddressField(), "").named("group-address").hint("1/1/1"),
      row(&RI::dataType, "Data Type", keptDropdown(knxValueDatapointTypes()), "").named("data-type"),
  };
  return table;
}

// Every row of the condition form except the Enabled box is shown under this test, so a disabled
// condition shows that box alone.
bool slotOn(const RC& slot) { return slot.enabled(); }

// The "Command" button: the command's title, or "Select a command"; it opens the picker.
forms::FormRow<RC> commandRow(const RC& slot, std::function<void()> open) {
  // The title is looked up when the row is built and then captured, so a button keeps its text
  // until a new row is made for another command.
  const SystemCommandDefinition* command = getSystemCommandDefinition(slot.commandId());
  const QString shown = command ? text(command->title) : QStringLiteral("Select a command");
  auto control =
      forms::customControl([shown, open = std::move(open)](forms::FieldEditor& editor) -> QWidget* {
        QPushButton* button = plainButton(shown);
        button->setParent(editor.host());
        button->setObjectName(editor.objectName());
        // In a dialog an auto-default button could be pressed by Enter typed in a text field,
        // which would open the picker unasked.
        button->setAutoDefault(false);
        button->setCursor(Qt::PointingHandCursor);
        // With the editor as context the connection ends when the editor is destroyed.
        QObject::connect(button, &QPushButton::clicked, &editor, [open] {
          if (open) open();
        });
        return button;
      });
  // The row is bound to no member of the condition; its button only calls open.
  return forms::FormRow<RC>(forms::part("command", "Command", std::move(control))).shownWhen(slotOn);
}

// The field of one parameter key: the key as its caption, the map with the key set as its write.
forms::FormRow<RC> parameterRow(const std::string& key) {
  forms::FormRow<RC> row;
  // All parameter rows carry the same key because they edit one stored map. The name tells them
  // apart, as in "param-groupAddress".
  row.info.key = "commandParameters";
  row.info.name = "param-" + key;
  row.info.caption = key;
  row.info.control = key == "groupAddress" ? forms::knxAddressField() : forms::textField();
  row.read = [key](const RC& slot) {
    // A key the map lacks reads as an empty string, the same as a key stored empty.
    const std::string* value = slot.commandParameters().find(key);
    return Json(value ? *value : std::string());
  };
  row.write = [key](const RC& slot, const Json& value) {
    // A value that is not a string leaves the condition unchanged.
    if (!value.is_string()) return slot;
    return slot.with(&RC::commandParameters,
                     withParameter(slot.commandParameters(), key, value.get<std::string>()));
  };
  // The edit carries the whole map, not the one key. With groupAddress "1/1/1" and a second key
  // changed to "5", the single FieldEdit holds both entries.
  row.edits = [](const RC&, const RC& next) {
    return FieldEdits{FieldEdit{"commandParameters", next.commandParameters().toJson()}};
  };
  return row.shownWhen(slotOn);
}

// Four rows are fixed, and a command with parameters adds a heading and one row per key: two keys
// make 4 + 1 + 2 = 7 rows. The rows follow the command held by the slot passed in, so a table fits
// only that command.
forms::FormTable<RC> slotTable(const RC& slot, std::function<void()> openPicker) {
  using namespace forms;
  FormTable<RC> table = {
      row(&RC::enabled, "Enabled", enabledBox(), "").named("enabled"),
      commandRow(slot, std::move(openPicker)),
      row(&RC::operator_, "Operator", keptDropdown(ruleConditionOperators()), "")
          .named("operator")
          .shownWhen(slotOn),
      row(&RC::compareValue, "Compare Value", textField(), "").named("compare-value").shownWhen(slotOn),
  };
  const SystemCommandDefinition* command = getSystemCommandDefinition(slot.commandId());
  // Returning here also keeps the "Action parameters" heading from standing over nothing.
  if (command == nullptr || command->parameterKeys.empty()) return table;
  table.push_back(FormRow<RC>(section("Action parameters")).shownWhen(slotOn));
  for (const std::string& key : command->parameterKeys) table.push_back(parameterRow(key));
  return table;
}

QLabel* smallHeading(const QString& shown, const QString& name) {
  QLabel* heading = mutedLabel(shown, 0.85);
  heading->setObjectName(name);
  QFont font = heading->font();
  font.setBold(true);
  font.setLetterSpacing(QFont::AbsoluteSpacing, 0.8);
  heading->setFont(font);
  return heading;
}

}  // namespace

// The place counts from 0 and the label from 1: place 1, disabled and without a known command,
// gives "C2 (off) - No command". An id the catalogue lacks reads the same as no command.
QString RuleDetail::chipText(const RuleCondition& slot, std::size_t place) {
  const SystemCommandDefinition* command = getSystemCommandDefinition(slot.commandId());
  return "C" + QString::number(place + 1) + (slot.enabled() ? "" : " (off)") + " - " +
         (command ? text(command->title) : QStringLiteral("No command"));
}

RuleDetail::RuleDetail(const RuleGatewayItem& rule, std::optional<std::size_t> selectedCondition, Hooks hooks,
                       QWidget* parent)
    : QWidget(parent), rule_(rule), selectedCondition_(selectedCondition), hooks_(std::move(hooks)) {
  setObjectName("rule-detail");
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 8, 8);
  column->setSpacing(10);
  column->addWidget(smallHeading("RULE DETAILS", "rule-details-heading"));
  ruleForm_ = new forms::FormView(forms::FormLayout{}, {}, this);
  forms::showForm<RI>(*ruleForm_, forms::FormKey{kRuleNames, rule.id(), {}}, ruleTable(), rule_,
                      [this](const RI& next, SaveRule) {
                        if (hooks_.ruleChanged) hooks_.ruleChanged(next);
                      });
  column->addWidget(ruleForm_);
  column->addWidget(divider());
  column->addWidget(smallHeading("CONDITIONS", "rule-conditions-heading"));
  column->addWidget(buildChips());
  slotBox_ = new QFrame(this);
  slotBox_->setObjectName("rule-condition-box");
  slotBox_->setStyleSheet("#rule-condition-box { border: 1px solid #E3E5EA; border-radius: 8px; }");
  slotColumn_ = new QVBoxLayout(slotBox_);
  slotColumn_->setContentsMargins(12, 12, 12, 12);
  column->addWidget(slotBox_);
  column->addStretch(1);
  // These come last because they fill chips_, slotBox_ and slotColumn_, which are set up above.
  showChips();
  showSlot();
}

RuleDetail::~RuleDetail() = default;

QWidget* RuleDetail::buildChips() {
  // The chips wrap to further rows, and one longer than a row is cut: the detail never widens.
  auto* strip = new QWidget(this);
  strip->setObjectName("rule-condition-chips");
  chipRow_ = new FlowLayout(strip, 6, 6);
  chipRow_->setContentsMargins(0, 0, 0, 0);
  const std::vector<RC>& conditions = rule_.conditions();
  // Chips are made only here, from the rule the constructor received; showChips later changes just
  // their text and checked state.
  for (std::size_t i = 0; i < conditions.size(); ++i) {
    auto* chip = new ElidedButton(strip);
    chip->setObjectName("rule-condition-chip-" + QString::number(i + 1));
    chip->setCheckable(true);
    chip->setAutoDefault(false);
    chip->setCursor(Qt::PointingHandCursor);
    chip->setStyleSheet(
        "QPushButton { border: 1px solid #D0D4DC; border-radius: 14px; padding: 4px 12px; background: white; "
        "}"
        "QPushButton:checked { border-color: #6D5AE6; background: #ECE9FE; }");
    // A click on a checkable button toggles it, so clicking the selected chip would uncheck it;
    // showChips sets the state right again. The selection is stored first because showChips and
    // showSlot read it, and the hook is called once the panel already shows the new condition.
    connect(chip, &QPushButton::clicked, this, [this, i] {
      selectedCondition_ = i;
      showChips();
      showSlot();
      if (hooks_.conditionSelected) hooks_.conditionSelected(i);
    });
    chipRow_->addWidget(chip);
    chips_.push_back(chip);
  }
  return strip;
}

void RuleDetail::showChips() {
  const std::vector<RC>& conditions = rule_.conditions();
  // The loop stops at the shorter of the two lists, so a rule with fewer conditions than chips is
  // not read past its end.
  for (std::size_t i = 0; i < chips_.size() && i < conditions.size(); ++i) {
    chips_[i]->setText(chipText(conditions[i], i));
    // An empty selection equals no index, so every chip is then unchecked.
    chips_[i]->setChecked(selectedCondition_ == i);
  }
}

// Gives null for no selection and for an index past the end, such as 4 with four conditions. The
// pointer leads into rule_, so it must not be kept across an assignment to rule_.
const RuleCondition* RuleDetail::selectedSlot() const {
  const std::vector<RC>& conditions = rule_.conditions();
  return selectedCondition_ && *selectedCondition_ < conditions.size() ? &conditions[*selectedCondition_]
                                                                       : nullptr;
}

// The selected slot's detail anew, in place of the one shown (which goes once the change that got
// here, perhaps a pick in it, is over).
void RuleDetail::showSlot() {
  if (slotForm_ != nullptr) {
    slotColumn_->removeWidget(slotForm_);
    retireWidget(slotForm_);
    slotForm_ = nullptr;
  }
  const RC* slot = selectedSlot();
  slotBox_->setVisible(slot != nullptr);
  if (slot == nullptr) return;
  // The counter gives each build its own key, even for the same condition: id "a" yields "a#1" on
  // the first build and "a#2" on the next.
  const forms::FormKey key{kSlotNames, slot->id() + "#" + std::to_string(++slotBuilds_), {}};
  slotForm_ = new forms::FormView(forms::FormLayout{}, {}, slotBox_);
  slotForm_->setObjectName("rule-condition-form");
  forms::showForm<RC>(*slotForm_, key,
                      slotTable(*slot,
                                [this] {
                                  if (hooks_.openCommandPicker) hooks_.openCommandPicker();
                                }),
                      *slot, [this](const RC& next, SaveRule) {
                        if (hooks_.conditionChanged) hooks_.conditionChanged(next);
                      });
  // The operators "any" and "changed" ignore the compare value, which stays as stored.
  if (auto* compare = slotForm_->findChild<QLineEdit*>("rule-condition-compare-value")) {
    // The operator is checked only while the form is being built, so the field follows a changed
    // operator once showSlot runs again.
    const bool ignored = ruleOperatorIgnoresCompareValue(slot->operator_());
    compare->setEnabled(!ignored);
    compare->setPlaceholderText(ignored ? kNotUsed : QString());
  }
  slotColumn_->addWidget(slotForm_);
}

// Takes in a new state of the rule. With slotAnew the condition form is built again; without it
// the existing form widget stays and is shown the new values. A change that showSlot alone
// applies, such as the compare field's enabled state, needs slotAnew.
void RuleDetail::showRule(const RuleGatewayItem& rule, std::optional<std::size_t> selectedCondition,
                          bool slotAnew) {
  // Both members are set before anything is drawn, since the form, the chips and selectedSlot read
  // them.
  rule_ = rule;
  selectedCondition_ = selectedCondition;
  forms::showForm<RI>(*ruleForm_, forms::FormKey{kRuleNames, rule.id(), {}}, ruleTable(), rule_,
                      [this](const RI& next, SaveRule) {
                        if (hooks_.ruleChanged) hooks_.ruleChanged(next);
                      });
  showChips();
  const RC* slot = selectedSlot();
  // The form is also rebuilt when there is none to update, and showSlot hides the box when no
  // condition is selected.
  if (slotAnew || slotForm_ == nullptr || slot == nullptr) {
    showSlot();
    return;
  }
  // The form keeps the key it was built with, which contains the id of its condition, so this path
  // suits only the same condition; another one calls for slotAnew.
  forms::showForm<RC>(*slotForm_, *slotForm_->key(), slotTable(*slot, hooks_.openCommandPicker), *slot,
                      [this](const RC& next, SaveRule) {
                        if (hooks_.conditionChanged) hooks_.conditionChanged(next);
                      });
}

}  // namespace orbisane::views::rules
