#pragma once

#include <functional>
#include <optional>

#include <QString>

#include "core/SmartObject.h"
#include "models/GatewaySeed.h"
#include "models/FieldEdit.h"
#include "models/PageSpec.h"
#include "orbisane_app_export.h"
#include "views/forms/FormContext.h"
#include "views/forms/HelpCallback.h"

class QWidget;

namespace orbisane::document {
class EditorShellPageState;  // document/EditorShellPageState.h: the whole editing state, heavy to read
}

// Where the properties pane shows a form, and what a form gives back to it.
namespace orbisane::forms {

// The place of a form in the pane: the editing state its factory reports to (the engine update, the
// page's and the object's changes), the help callback, the selected node with its page or object, and
// the gateway settings as edited. Only a form's factory reads it; the form itself is handed its
// record and a FormContext (formContext below).
struct PropertyFormSite {
  document::EditorShellPageState& state;
  HelpCallback onHelp;
  QString nodeId;
  const PageSpec* page = nullptr;              // the selected page, for the page form
  SmartObjectPtr object;                       // the selected object, for an object form
  std::optional<GatewaySeed> gatewaySettings;  // as edited in the gateway form; none without a project
};

// A form the pane shows: its widget (owned by the pane from then on) and what the form does when the
// pane is refreshed while its key stays (none: it keeps what it was given).
struct PropertyForm {
  QWidget* widget = nullptr;
  std::function<void(const PropertyFormSite&)> refresh;
};

// Makes a form at its site.
using PropertyFormFactory = std::function<PropertyForm(const PropertyFormSite&)>;

// What a form is handed besides its record, bound to the site's editing state.
ORBISANE_APP_EXPORT FormContext formContext(const PropertyFormSite& site);

// The change callback of the page form, bound to the id of the page it was built for.
ORBISANE_APP_EXPORT std::function<void(const FieldEdits&)> pageChangeCallback(const PropertyFormSite& site);
// The change callback of an object form, bound to the id of the object it was built for.
ORBISANE_APP_EXPORT std::function<void(const FieldEdits&)> objectChangeCallback(const PropertyFormSite& site);

}  // namespace orbisane::forms
