#pragma once

#include "models/RecordFields.h"

namespace orbisane {

// The font sizes of a panel or a page that the editor's forms accept; a size read from a project file
// is taken as it is.
inline constexpr Range<int> kEditableFontSizes{10, 32};

}  // namespace orbisane
