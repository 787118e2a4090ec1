#pragma once

#include <string_view>

#include <QString>

#include "orbisane_app_export.h"
#include "views/forms/PropertyFormSite.h"

namespace orbisane::document {
class EditorShellPageState;
}

// What the properties pane hands the forms it builds, and what a form gives back.
namespace orbisane::views::inspector {

// Everything a form of the pane may be handed (views/forms/PropertyFormSite.h): what it reads of the
// project, the help callback, the selected node with its page or object, the gateway settings as
// edited and as saved, and its changes bound to the editing state. The derived lists come from
// PropertiesPaneDerivations.h over these, afresh for each form.
using PaneFormContext = forms::PropertyFormSite;

// The site of a form over the editing state, for the selected node and its page or object.
ORBISANE_APP_EXPORT PaneFormContext paneFormSite(document::EditorShellPageState& state,
                                                 forms::HelpCallback onHelp, QString nodeId,
                                                 const PageSpec* page, SmartObjectPtr object,
                                                 std::optional<GatewaySeed> gatewaySettings);
// A form the pane shows: its widget and what it does on a refresh while its key stays.
using PaneForm = forms::PropertyForm;

// A form of a dispatch row: the name under which it registers (views/forms/PropertyFormRegistry.h). A
// form takes everything it reads from its site.
struct FormDescription {
  std::string_view form;
};

// Whether the form of the description is written: registered under its name by its own source file
// (views/forms/PropertyFormRegistry.h).
ORBISANE_APP_EXPORT bool isWritten(const FormDescription& description);
// The form of a dispatch row: the registered form of its name, or the stand-in of a form still to come.
ORBISANE_APP_EXPORT PaneForm makePaneForm(const PaneFormContext& context, const FormDescription& description);

}  // namespace orbisane::views::inspector
