#pragma once

#include "views/forms/FormTable.h"

// The Picture button of the picture's form. Its value is {"label": the stored picture label, or null
// while there is none; "path": the stored asset path}. It reads "Choose Picture" while the label is
// null and "Picture: " and the label otherwise (cut with an ellipsis when too long). Pressing it opens
// the clipart gallery marking the current picture by its path, else its label; a pick reports
// {"name": display name, "path": asset path or data URL}, closing the gallery reports nothing.
namespace orbisane::views::devices {

forms::Control pictureFormButton();

}  // namespace orbisane::views::devices
