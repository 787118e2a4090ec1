#pragma once

#include <string_view>

#include "data/InspectorHelpTexts.h"

namespace orbisane {

// The help of the state action form's fields, by the field's key or its control's name; a field
// without an entry shows the general text.
const FieldHelpMap& stateActionFieldHelp();
std::string_view stateActionGeneralHelp();

}  // namespace orbisane
