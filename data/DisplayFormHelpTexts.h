#pragma once

#include <string_view>

#include "data/InspectorHelpTexts.h"

// The help of the display object forms' fields, by the key of the field (the object property or own
// field it edits). A field without an entry shows its form's general text: objectTypeHelp(type) for every
// one of them.
namespace orbisane {

const FieldHelpMap& staticTextFieldHelp();
const FieldHelpMap& weatherFieldHelp();
const FieldHelpMap& webBrowserFieldHelp();
const FieldHelpMap& shapeFieldHelp();
const FieldHelpMap& lineFieldHelp();

}  // namespace orbisane
