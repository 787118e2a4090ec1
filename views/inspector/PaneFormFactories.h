#pragma once

#include "views/inspector/PropertiesPaneForms.h"

// The factories of the forms the pane builds that are written: each makes its form from the pane's
// context and says how the form takes a refresh while its key stays.
namespace orbisane::views::inspector {

// The selected page's form, reporting each edit through the page's change callback.
PaneForm makePageForm(const PaneFormContext& context, const FormDescription& description);
// The gateway's form, made once for the pane and handed the project's gateway settings on refresh.
PaneForm makeGatewayForm(const PaneFormContext& context, const FormDescription& description);
// The switch form of the selected object (of every type without a form of its own), made with the
// project's Hue and Lutron settings and reporting each edit to the object. It reads the object once:
// a refresh while its key stays leaves every field as typed.
PaneForm makeSwitchForm(const PaneFormContext& context, const FormDescription& description);
// The KNX engine's form (KnxEngineFormFactory.cpp), reporting to the editing state and handed the
// engine record and the number of imported group addresses on refresh.
PaneForm makeKnxEngineForm(const PaneFormContext& context, const FormDescription& description);

}  // namespace orbisane::views::inspector
