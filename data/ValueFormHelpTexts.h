#pragma once

#include <string_view>

#include "data/InspectorHelpTexts.h"

// The help of the analog value, system text and event-actions forms' fields, by the key of the field
// (the object property or own field it edits) or, where two fields share a key, by the control's
// name. A field without an entry shows its form's general text.
namespace orbisane {

const FieldHelpMap& analogValueFieldHelp();
const FieldHelpMap& systemTextFieldHelp();
const FieldHelpMap& eventActionsFieldHelp();

// The system text form's general text (the other two forms use objectTypeHelp of their type).
std::string_view systemTextGeneralHelp();

}  // namespace orbisane
