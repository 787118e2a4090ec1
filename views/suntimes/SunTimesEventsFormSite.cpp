// Where the solar engine's form is registered, with the actions editor its sections open modally.
#include "views/forms/PropertyFormRegistry.h"
#include "views/suntimes/SunActionsEditorDialog.h"
#include "views/suntimes/SunTimesEventsForm.h"

namespace orbisane::views::suntimes {

namespace {

const bool registered =
    forms::registerPropertyForm("SunTimesEventsForm", sunTimesEventsForm(runSunActionsEditor));

}  // namespace

}  // namespace orbisane::views::suntimes
