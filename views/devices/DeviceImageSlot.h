#pragma once

#include <string>

#include "views/forms/FormTable.h"

// The button of an image slot of a device form ("Change On Image", or "On Image: " and the picked
// image's label). Pressing it opens the clipart gallery with the slot's label; a pick reports
// {"name": display name, "path": asset path or data URL}, closing the gallery reports nothing.
namespace orbisane::views::devices {

forms::Control imageSlotButton(std::string slotName);

}  // namespace orbisane::views::devices
