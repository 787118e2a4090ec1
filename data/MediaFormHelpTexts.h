#pragma once

#include "data/InspectorHelpTexts.h"

// The help of the camera, intercom, gate and network status and tree forms' fields, by the key of the
// field (the object property or own field it edits, or the control's name where no property is
// edited). A field without an entry shows its form's general text, objectTypeHelp(type).text.
namespace orbisane {

const FieldHelpMap& cameraFieldHelp();
const FieldHelpMap& intercomFieldHelp();
const FieldHelpMap& gateFieldHelp();
// One map serves both the network status line and the network tree.
const FieldHelpMap& networkObjectFieldHelp();

}  // namespace orbisane
