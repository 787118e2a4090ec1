// The switch schedule master's form in the Server tree: one framed switch that turns the gateway's
// weekly timers of switch, dimmer-light and roller-shutter objects on or off. Every flip saves at once.
#include "models/SwitchScheduleSettings.h"
#include "views/forms/Controls.h"
#include "views/forms/EngineForm.h"
#include "views/forms/PropertyFormRegistry.h"

namespace orbisane::views::automation {

namespace {

using R = SwitchScheduleSettings;

constexpr const char* kGeneralHelp =
    "This one switch is the master enable for the weekly timers of switch, dimmer-light and roller-shutter "
    "objects (a shutter opens and closes by them). Each object's own time-schedule flag is on its own "
    "properties form; the timers themselves, their days and on and off times, are set on the deployed "
    "client's own popup for that object.";
constexpr const char* kEnabledHelp =
    "The master enable for the weekly timers of every switch, dimmer-light and roller-shutter object. "
    "Those timers are set on the deployed client's own popup for each object, not in this tool. While "
    "this is off, the gateway skips its switch-schedule service entirely, whatever any object's own time "
    "schedule or timers say.";

const bool registered = forms::registerPropertyForm("SwitchScheduleMasterPropertiesForm", [] {
  return forms::engineForm<&EngineBlockHolders::switchSchedule>(
      {"switch-schedule-properties", "Switch Schedule Master", kGeneralHelp},
      forms::FormTable<R>{forms::row(&R::enabled, "Enabled", forms::enabledBox(), kEnabledHelp)});
});

}  // namespace

}  // namespace orbisane::views::automation
