// Where the rule gateway's form is registered, with the rules dialog its button opens modally.
#include "views/forms/PropertyFormRegistry.h"
#include "views/rules/RuleGatewayPropertiesForm.h"
#include "views/rules/RulesDialog.h"

namespace orbisane::views::rules {

namespace {

void openRulesDialog(const RulesRequest& request) {
  RulesDialog dialog(request, request.parent);
  dialog.exec();
}

const bool registered =
    forms::registerPropertyForm("RuleGatewayPropertiesForm", ruleGatewayPropertiesForm(openRulesDialog));

}  // namespace

}  // namespace orbisane::views::rules
