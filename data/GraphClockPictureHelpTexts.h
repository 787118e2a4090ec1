#pragma once

#include "data/InspectorHelpTexts.h"

// The help of the graph, clock and picture forms' fields, by the key of the field (the object property
// or own field it edits). A field without an entry shows its form's general text, objectTypeHelp(type).
namespace orbisane {

// The graph's series list answers under "graphSeries" (its caption, "Series").
const FieldHelpMap& graphFieldHelp();
const FieldHelpMap& clockFieldHelp();
// The picture's button answers under "customImageLabel".
const FieldHelpMap& pictureFieldHelp();

}  // namespace orbisane
