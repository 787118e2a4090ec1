// The form of the gateway's rule gateway: its switch, label and evaluation mode, and the button that
// opens the rules dialog with the number of rules.
#include "views/rules/RuleGatewayPropertiesForm.h"

#include <memory>
#include <string>
#include <utility>

#include <QPushButton>

#include "data/RuleGatewayTexts.h"
#include "models/RuleGatewaySettings.h"
#include "views/controls/DialogParts.h"
#include "views/forms/Controls.h"
#include "views/forms/DialogOpener.h"
#include "views/forms/EngineForm.h"
#include "views/forms/FieldControl.h"
#include "views/forms/HandedBackRow.h"
#include "views/forms/ListEditorButton.h"
#include "views/forms/PropertyFormRegistry.h"
#include "views/rules/RulesDialog.h"

namespace orbisane::views::rules {

namespace {

using R = RuleGatewaySettings;

constexpr const char* kGeneralHelp =
    "Click any field below to see what it does. The rule gateway matches every KNX telegram to the rules "
    "that watch its group and decodes it by the rule's data type; the evaluation mode decides when the "
    "rule's conditions are checked, and all nine operators work on the gateway. Only the KNX write "
    "commands run as a slot's action. A rule's value id is a label for the configuration.";
constexpr const char* kLabelHelp = "The service's own name.";
constexpr const char* kEvaluationModeHelp =
    "When the gateway checks a rule's conditions again: on every telegram received on the rule's group, "
    "even when the decoded value repeats, or only when the decoded value changes.";
constexpr const char* kRulesHelp =
    "Each rule watches one KNX group address and checks its three condition slots C1, C2 and C3 against "
    "the decoded value; every enabled slot whose operator matches fires its action. On the gateway only "
    "the thirteen KNX write commands take effect as an action; commands of the other categories "
    "(navigation, visibility, notifications, client, SIP, audio, backlight, voice, Network I/O) are "
    "stored and deployed but do nothing there. A rule's reusable value id identifies it in the "
    "configuration; the gateway publishes no live value under it.";

std::vector<forms::Option> evaluationModeOptions() {
  std::vector<forms::Option> options;
  for (const auto& [stored, shown] : ruleEvaluationModes()) options.push_back({stored, shown});
  return options;
}

QString rulesButtonText(const forms::FormContext& now) {
  return "Configure Rules (" + QString::number(now.engines.ruleGateway.rules().size()) + ")";
}

using Handed = forms::HandedBack<std::vector<RuleGatewayItem>>;

// The outlined button that opens the dialog; its count follows the record while the dialog is open,
// and each list the dialog hands back becomes the record's list, reported alone.
forms::Control rulesButton(const forms::LiveFormContext& context,
                           std::function<void(const RulesRequest&)> open, const Handed& back) {
  return forms::listEditorButton(
      context, rulesButtonText,
      [&context, open = std::move(open), back](QWidget* window, forms::FieldEditor& editor) {
        if (!open) return;
        const forms::FormContext& now = context.current();
        open({now.engines.ruleGateway.rules(), now.engines.knxGroupAddresses, window, back.to(editor)});
      });
}

forms::FormRow<R> rulesRow(const forms::LiveFormContext& context,
                           std::function<void(const RulesRequest&)> open) {
  return forms::handedListRow(
             &R::rules, "Configure Rules",
             [&context, open = std::move(open)](const Handed& back) {
               return rulesButton(context, open, back);
             },
             kRulesHelp)
      .named("configure-rules");
}

forms::FormTable<R> ruleGatewayTable(const forms::LiveFormContext& context,
                                     const std::function<void(const RulesRequest&)>& open) {
  using namespace forms;
  return {
      row(&R::enabled, "Enabled", enabledBox(), "").named("enabled"),
      row(&R::label, "Label", textField(), kLabelHelp).named("label"),
      // A mode outside the two shows as its own entry and is written only when the user picks one.
      row(&R::evaluationMode, "Evaluation Mode",
          dropdown(evaluationModeOptions(), {}, EmptyStored::KeptAsOther), kEvaluationModeHelp)
          .named("evaluation-mode"),
      rulesRow(context, open),
  };
}

}  // namespace

forms::PropertyFormFactory ruleGatewayPropertiesForm(std::function<void(const RulesRequest&)> openRules) {
  return forms::engineForm<&EngineBlockHolders::ruleGateway>(
      {"rule-gateway-properties", "Rule Gateway", kGeneralHelp},
      [openRules = std::move(openRules)](const forms::LiveFormContext& context) {
        return ruleGatewayTable(context, openRules);
      });
}

// The rule gateway's form of the properties pane, with the rules dialog its button opens modally.
namespace {

const bool registered = forms::registerPropertyForm(
    "RuleGatewayPropertiesForm", [] { return ruleGatewayPropertiesForm(forms::openModally<RulesDialog>); });

}  // namespace

}  // namespace orbisane::views::rules
