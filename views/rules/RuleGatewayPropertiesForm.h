#pragma once

#include <functional>
#include <vector>

#include "models/KnxGroupAddress.h"
#include "models/RuleGatewayItem.h"
#include "orbisane_app_export.h"
#include "views/forms/PropertyFormSite.h"

class QWidget;

namespace orbisane::views::rules {

// What the rules dialog is opened with: the rules as the project holds them, the project's imported
// group addresses, the window to sit over and the callback that takes every new list.
struct RulesRequest {
  std::vector<RuleGatewayItem> rules;
  std::vector<KnxGroupAddress> knxGroupAddresses;
  QWidget* parent = nullptr;
  std::function<void(const std::vector<RuleGatewayItem>&)> onChanged;
};

// The rule gateway's form of the Server tree ("rule-gateway-properties"): its switch, label and
// evaluation mode, and "Configure Rules (n)", which opens the rules dialog through openRules (wired
// where the form is registered).
ORBISANE_APP_EXPORT forms::PropertyFormFactory ruleGatewayPropertiesForm(
    std::function<void(const RulesRequest&)> openRules);

}  // namespace orbisane::views::rules
