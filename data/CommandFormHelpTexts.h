#pragma once

#include "data/InspectorHelpTexts.h"

// The help of the action button form's fields, by the key of the field (the object property or own
// field it edits) or the control's name where the field edits several keys. A field without an entry
// shows the form's general text, objectTypeHelp("action-button").text.
namespace orbisane {

const FieldHelpMap& actionButtonFieldHelp();

}  // namespace orbisane
