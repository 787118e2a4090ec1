// Where the automation service's form is registered: its Configure button opens the automations editor
// modally.
#include "views/automation/AutomationPropertiesForm.h"
#include "views/automation/AutomationsDialog.h"
#include "views/forms/PropertyFormRegistry.h"

namespace orbisane::views::automation {

namespace {

void openAutomations(const AutomationsRequest& request) {
  AutomationsDialog dialog(request, request.parent);
  dialog.exec();
}

const bool registered =
    forms::registerPropertyForm("AutomationPropertiesForm", automationPropertiesForm(openAutomations));

}  // namespace

}  // namespace orbisane::views::automation
