#pragma once

#include "data/InspectorHelpTexts.h"

// The help of the dashboard forms' fields, by the field's key ("label", "energyFlowBendPercent"), or by its
// control's name for a row without a property of its own ("zones-summary"). A field without an entry
// shows its form's general text: objectTypeHelp(type) of the form's object type.
namespace orbisane {

const FieldHelpMap& energyFlowLineFieldHelp();
const FieldHelpMap& wateringPanelFieldHelp();
const FieldHelpMap& acPanelFieldHelp();

}  // namespace orbisane
