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

QString rulesButtonText(const forms::LiveFormContext& context) {
  return "Configure Rules (" + QString::number(context.current().engines.ruleGateway.rules().size()) + ")";
}

using Handed = std::shared_ptr<std::vector<RuleGatewayItem>>;

// The outlined button that opens the dialog; its count follows the record while the dialog is open,
// and each list the dialog hands back becomes the record's list, reported alone.
forms::Control rulesButton(const forms::LiveFormContext& context,
                           std::function<void(const RulesRequest&)> open, Handed handed) {
  return forms::customControl(
      [&context, open = std::move(open), handed](forms::FieldEditor& editor) -> QWidget* {
        QPushButton* button = plainButton(rulesButtonText(context));
        button->setParent(editor.host());
        button->setObjectName(editor.objectName());
        button->setCursor(Qt::PointingHandCursor);
        editor.watchTouches(button);
        QObject::connect(&context, &forms::LiveFormContext::shown, button,
                         [&context, button] { button->setText(rulesButtonText(context)); });
        QObject::connect(button, &QPushButton::clicked, &editor, [&context, &editor, button, open, handed] {
          if (!open) return;
          const forms::FormContext& now = context.current();
          open({now.engines.ruleGateway.rules(), now.engines.knxGroupAddresses, button->window(),
                [report = editor.lastingReport(), handed](const std::vector<RuleGatewayItem>& rules) {
                  *handed = rules;
                  report(Json("rules"));
                }});
        });
        return button;
      },
      {}, false);
}

forms::FormRow<R> rulesRow(const forms::LiveFormContext& context,
                           std::function<void(const RulesRequest&)> open) {
  auto handed = std::make_shared<std::vector<RuleGatewayItem>>();
  forms::FormRow<R> row =
      forms::row(&R::rules, "Configure Rules", rulesButton(context, std::move(open), handed), kRulesHelp)
          .named("configure-rules");
  const std::string key = row.info.key;
  row.read = {};
  row.write = [handed](const R& record, const Json&) { return record.with(&R::rules, *handed); };
  row.edits = [key](const R&, const R& next) {
    return FieldEdits{FieldEdit{key, Json(next.rules().size())}};
  };
  return row;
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
