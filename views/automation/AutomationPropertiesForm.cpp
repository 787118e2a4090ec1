// The automation service's form in the Server tree: its switch, its label and the button that opens the
// automations editor with the number of automations.
#include "views/automation/AutomationPropertiesForm.h"

#include <utility>

#include "models/AutomationSettings.h"
#include "views/automation/AutomationsDialog.h"
#include "views/automation/ServiceListForm.h"
#include "views/forms/DialogOpener.h"
#include "views/forms/PropertyFormRegistry.h"

namespace orbisane::views::automation {

forms::PropertyFormFactory automationPropertiesForm(forms::OpenListRequest<AutomationItem> open) {
  return serviceListForm<&EngineBlockHolders::automation>(
      {.spec =
           {"automation-properties", "Automation",
            "Click any field to see what it does. Once deployed, a KNX telegram on an automation's trigger "
            "group that matches its trigger value, if one is set, runs the automation's steps in order; On "
            "Retrigger decides what happens when the trigger fires again while the steps run."},
       .labelHelp = "The name of this service, as the project shows it.",
       .caption = "Configure Automations",
       .listHelp =
           "Each automation is triggered by a KNX telegram on its trigger group, only when the telegram "
           "matches the trigger value if one is set (a blank value matches any), and then runs its "
           "ordered list of steps: sending KNX values and pausing. The deployed gateway runs them."},
      &AutomationSettings::automations, std::move(open));
}

// The automation service's form of the properties pane: its Configure button opens the automations editor
// modally.
namespace {

const bool registered = forms::registerPropertyForm("AutomationPropertiesForm", [] {
  return automationPropertiesForm(forms::openModally<AutomationsDialog>);
});

}  // namespace

}  // namespace orbisane::views::automation
