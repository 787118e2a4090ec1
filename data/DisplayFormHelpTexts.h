#pragma once

#include <string_view>

#include "data/InspectorHelpTexts.h"

// The help of the display object forms' fields, by the key of the field (the object property or own
// field it edits). A field without an entry shows its form's general text: objectTypeHelp(type) for
// the static text, the weather tile and the web browser, the texts below for the shape and the line.
namespace orbisane {

const FieldHelpMap& staticTextFieldHelp();
const FieldHelpMap& weatherFieldHelp();
const FieldHelpMap& webBrowserFieldHelp();
const FieldHelpMap& shapeFieldHelp();
const FieldHelpMap& lineFieldHelp();

std::string_view shapeGeneralHelp();
std::string_view lineGeneralHelp();

}  // namespace orbisane
