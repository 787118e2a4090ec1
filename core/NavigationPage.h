#pragma once

#include "core/SmartObject.h"

namespace orbisane {

// The view of one canvas page that the editor hands to the canvas: the objects to draw, in drawing
// order (later ones in front).
struct NavigationPage {
  SmartObjectList objects;
};

}  // namespace orbisane
