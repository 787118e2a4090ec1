#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QString>

#include "core/SmartObject.h"
#include "document/EditorShellPageState.h"
#include "models/GatewaySeed.h"
#include "models/PageSpec.h"
#include "orbisane_app_export.h"
#include "views/inspector/InspectorSelection.h"

class QWidget;

// What the properties pane hands the forms it builds, and what a form gives back.
namespace orbisane::views::inspector {

// Everything a form of the pane may be handed: the editing state (the project's values and the update
// operations), the help callback, the selected node with its page or object, and the gateway settings
// as edited. The derived lists come from PropertiesPaneDerivations.h over these, afresh for each form.
struct PaneFormContext {
  document::EditorShellPageState& state;
  HelpCallback onHelp;
  QString nodeId;
  const PageSpec* page = nullptr;              // the selected page, for the page form
  SmartObjectPtr object;                       // the selected object, for an object form
  std::optional<GatewaySeed> gatewaySettings;  // as edited in the gateway form; none without a project
};

// The change callback of the page form, bound to the id of the page it was built for.
ORBISANE_APP_EXPORT std::function<void(const FieldEdits&)> pageChangeCallback(const PaneFormContext& context);
// The change callback of an object form, bound to the id of the object it was built for.
ORBISANE_APP_EXPORT std::function<void(const FieldEdits&)> objectChangeCallback(
    const PaneFormContext& context);

// A form the pane shows: its widget (owned by the pane from then on) and what the form does when the
// pane is refreshed while its key stays (none: it keeps what it was given).
struct PaneForm {
  QWidget* widget = nullptr;
  std::function<void(const PaneFormContext&)> refresh;
};

// One thing a form is handed, by the name the form gives it, with a short description of its value
// for a form still to come.
struct FormArgument {
  std::string_view name;
  QString (*describe)(const PaneFormContext&) = nullptr;
};

// A form of a dispatch row: its name and what it is handed besides the help callback.
struct FormDescription {
  std::string_view form;
  std::vector<FormArgument> arguments;
};

// Makes the form of a row.
using PaneFormFactory = PaneForm (*)(const PaneFormContext&, const FormDescription&);

}  // namespace orbisane::views::inspector
