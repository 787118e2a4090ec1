#pragma once

#include "data/InspectorHelpTexts.h"

// The help of the dashboard forms' fields, by the field's help title ("Label", "Bend Position"). A title
// without an entry shows its form's general text: objectTypeHelp(type) of the form's object type.
namespace orbisane {

const FieldHelpMap& energyFlowLineFieldHelp();
const FieldHelpMap& wateringPanelFieldHelp();
const FieldHelpMap& acPanelFieldHelp();

}  // namespace orbisane
