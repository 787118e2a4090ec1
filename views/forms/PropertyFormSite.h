#pragma once

#include <functional>
#include <optional>

#include <QString>

#include "core/SmartObject.h"
#include "models/CommandPickRequest.h"
#include "models/FieldEdit.h"
#include "models/GatewaySeed.h"
#include "models/RecordFields.h"
#include "views/forms/FormContext.h"

class QWidget;

namespace orbisane {
struct AppleTvDevice;
struct IrDevice;
}  // namespace orbisane

// Where the properties pane shows a form, and what a form gives back to it.
namespace orbisane::forms {

// What a form changes in the project and the few things its dialogs make there, bound by the pane to
// the editing state. The form is handed these and never the editing state itself.
struct FormEditing {
  // Stores a changed engine record (`store` writes it into its holder), then saves at once or
  // schedules the autosave by the rule.
  std::function<void(const std::function<void(EngineBlockHolders&)>& store, SaveRule rule)> engines;
  std::function<void(const FieldEdits&)> page;     // the fields of the selected page
  std::function<void(const FieldEdits&)> object;   // the fields of the selected object
  std::function<void(const FieldEdits&)> gateway;  // the fields of the gateway settings
  std::function<void(const std::string& type)> defaultHvacSystemType;
  // A remote-control page for a device of the project, made the active page.
  std::function<void(const IrDevice& device)> createIrRemote;
  std::function<void(const AppleTvDevice& device)> createAppletvRemote;
};

// The system command picker over `parent` (the active window when none), its inputs made from the
// project when it opens; with objectsAndUsers it also offers the other objects and the gateway's users.
using PickCommand =
    std::function<void(const CommandPickRequest& request, bool objectsAndUsers, QWidget* parent)>;

// The place of a form in the pane: what it reads (the FormContext it shares with its own parts), the
// selected node with its page or object, the gateway settings as saved, where its changes go and the
// pickers of other views it opens. Only a form's factory reads it; the form itself is handed its record
// and the FormContext.
struct PropertyFormSite : FormContext {
  QString nodeId{};
  const PageSpec* page = nullptr;             // the selected page, for the page form
  SmartObjectPtr object{};                    // the selected object, for an object form
  std::optional<GatewaySeed> savedGateway{};  // as the project holds it; none without a project
  FormEditing edit{};
  PickCommand pickCommand{};
};

// A form the pane shows: its widget (owned by the pane from then on) and what the form does when the
// pane is refreshed while its key stays (none: it keeps what it was given).
struct PropertyForm {
  QWidget* widget = nullptr;
  std::function<void(const PropertyFormSite&)> refresh;
};

// Makes a form at its site.
using PropertyFormFactory = std::function<PropertyForm(const PropertyFormSite&)>;

// What a form is handed besides its record.
inline FormContext formContext(const PropertyFormSite& site) { return site; }

}  // namespace orbisane::forms
